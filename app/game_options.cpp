/*
 * Walks the command line once, sorting each argument into a game setting or a list handed back in
 * its old order. The first bad value ends the walk and leaves its message in the result's error.
 * Arguments after that point are dropped from args.
 */
#include "app/game_options.h"

#include <charconv>
#include <cmath>

#include "engine/net/http_get.h"

namespace {
template <class T>
bool parseNumber(const std::string& s, T& out) {
  const auto res = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole text must be used up: "3x" reads a 3 but stops at the x, and so fails.
  return res.ec == std::errc() && res.ptr == s.data() + s.size();
}
}  // namespace

std::string gameUsage() {
  return "  --auto             start a new game at once under auto-play\n"
         "  --game-hours H     stop after H hours of game time in play\n"
         "  --speed K          game speed, 0.5 to 7 (default 1)\n"
         "  --service URL      the web service's address, kept in the settings (https, or http to this machine)\n";
}

GameRunOptions takeGameOptions(std::vector<std::string>& args) {
  GameRunOptions o;
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size() && o.error.empty(); ++i) {
    const std::string& a = args[i];
    const bool takesValue = a == "--game-hours" || a == "--speed" || a == "--service";
    // Checked ahead of the branches, so their ++i stays inside args.
    if (takesValue && i + 1 >= args.size()) {
      o.error = a + " needs a value";
      break;
    }
    if (a == "--auto") {
      o.autoPlay = true;
    } else if (a == "--game-hours") {
      double h = 0;
      // from_chars also reads "inf" and "nan", and a NaN would pass the h <= 0 test.
      if (!parseNumber(args[++i], h) || !std::isfinite(h) || h <= 0) o.error = "--game-hours takes a positive number";
      else
        o.gameHours = h;
    } else if (a == "--speed") {
      float k = 0;
      // The negated range refuses NaN too, as both comparisons are false for it.
      if (!parseNumber(args[++i], k) || !(k >= kSlowestGameSpeed && k <= kFastestGameSpeed))
        o.error = "--speed takes a number from 0.5 to 7";
      else
        o.speed = k;
    } else if (a == "--service") {
      const std::string& url = args[++i];
      if (!engine::isAllowedServiceUrl(url)) o.error = "--service takes an https address, or http to this machine";
      else
        o.serviceUrl = url;
    } else {
      rest.push_back(a);
    }
  }
  // Replaced only after the loop, because a and url refer into args.
  args = std::move(rest);
  return o;
}
