/*
 * Reads the arguments in one left-to-right pass and stops at the first problem. A failure comes
 * back in the error field, not as an exception, so a caller must look there first; options read
 * before the bad one keep their values. The usage text is written by hand and has to be kept in
 * step with the branches of the parser.
 */
#include "engine/app/options.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {
template <class T>
bool parseNumber(const std::string& s, T& out) {
  // The end check refuses trailing text: "30x" yields 30 but stops at the x, so it fails. Leading
  // spaces and a plus sign fail too.
  auto res = std::from_chars(s.data(), s.data() + s.size(), out);
  return res.ec == std::errc() && res.ptr == s.data() + s.size();
}
}  // namespace

std::string usage() {
  return "usage: wyrdhaven [options]\n"
         "  --help             show this text\n"
         "  --headless         run without a window\n"
         "  --frames N         stop after N frames\n"
         "  --dt S             fixed frame length in seconds, in a window too (headless default 1/30 s)\n"
         "  --seed N           fix every random seed for a repeatable run\n"
         "  --data-dir DIR     keep settings and saves in DIR\n"
         "  --screenshot FILE  write the last frame as a PNG\n"
         "  --debug-log        write the debug lines to the log too\n";
}

Options parseOptions(const std::vector<std::string>& args) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        o.error = a + " needs a value";
        return false;
      }
      // Steps i onto the value so the loop does not read it as an option. The value is taken as it
      // stands, even when it begins with dashes.
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      if (!value(v)) break;
      if (!parseNumber(v, o.frames) || o.frames < 0) o.error = "--frames takes a whole number";
    } else if (a == "--dt") {
      if (!value(v)) break;
      double s = 0;
      // Written as a negated range so that NaN, which from_chars accepts, is refused as well.
      if (!parseNumber(v, s) || !(s > 0 && s <= 1)) {
        o.error = "--dt takes seconds between 0 and 1";
      } else {
        // Rounds up to whole microseconds: 0.0333333 gives 33333.3 and so 33334. The small
        // subtraction keeps rounding noise just above a whole number, such as 20000 for 0.02, from
        // adding one more.
        o.frameMicros = static_cast<int64_t>(std::ceil(s * 1e6 - 1e-6));
        o.fixedFrame = true;
      }
    } else if (a == "--seed") {
      if (!value(v)) break;
      uint32_t s = 0;
      // The unsigned 32-bit target makes a minus sign or a value above 4294967295 an error.
      if (!parseNumber(v, s)) o.error = "--seed takes a whole number";
      else
        o.seed = s;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) break;
      // An empty name would leave the player's own store in use, the one a test run must not touch.
      if (o.dataDir.empty()) o.error = "--data-dir takes a folder name, not an empty one";
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) break;
    } else if (a == "--debug-log") {
      o.debugLog = true;
    } else {
      o.error = "unknown option " + a;
    }
    if (!o.error.empty()) break;
  }
  return o;
}

}  // namespace engine
