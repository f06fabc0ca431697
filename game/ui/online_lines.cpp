/*
 * Turns the service's text into typed values and builds the position record that goes the other
 * way. The readers cut a line with split, check its pieces and return nothing as soon as one
 * fails, so a caller never gets a half-filled value. The string views handed out point into the
 * caller's text, which must outlive them; a ghost's name is a copy made by shownName.
 */
#include "game/ui/online_lines.h"

#include <charconv>
#include <climits>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/utf8.h"
#include "game/vocab/world_bounds.h"

namespace online {
namespace {

// A whole, finite decimal number and nothing else.
std::optional<float> readFloat(std::string_view s) {
  float v = 0;
  // The fixed format admits no exponent, so 1e3 stops at the e and fails the end check, as 12.5x
  // does. The words inf and nan do parse and are turned away by isfinite.
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<long long> readWhole(std::string_view s, long long lo, long long hi) {
  long long v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi) return std::nullopt;
  return v;
}

}  // namespace

// The result has at least one piece: empty text gives one empty piece, and "a,,b" gives a, an
// empty piece and b. The separator must not be empty, or text would never shrink and the loop
// would not end.
std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> out;
  for (;;) {
    const size_t cut = text.find(separator);
    out.push_back(text.substr(0, cut));
    if (cut == std::string_view::npos) return out;
    text.remove_prefix(cut + separator.size());
  }
}

std::vector<std::string_view> replyLines(std::string_view reply, size_t most) {
  std::vector<std::string_view> lines = split(reply, "\n");
  if (lines.size() > most) lines.resize(most);
  for (auto& l : lines)
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
  return lines;
}

std::string_view trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string shownName(std::string_view name) {
  std::string out;
  size_t chars = 0;
  for (size_t i = 0; i < name.size() && chars < kNameChars; ++chars) {
    // A length of 0 marks a bad byte, which is replaced and stepped over alone, so reading resumes
    // at the very next byte. Each replacement counts as one character towards the limit.
    const size_t n = engine::utf8::validLength(name, i);
    if (n == 0) {
      out += "\xEF\xBF\xBD";
      ++i;
    } else if (n == 1 && (static_cast<unsigned char>(name[i]) < 0x20 || name[i] == 0x7F)) {
      out += ' ';
      ++i;
    } else {
      out.append(name.substr(i, n));
      i += n;
    }
  }
  return out;
}

std::optional<GhostLine> readGhostLine(std::string_view line) {
  const auto pieces = split(line, ">");
  if (pieces.size() < 2) return std::nullopt;
  const auto fields = split(pieces[1], ",");
  if (fields.size() < 4) return std::nullopt;
  const auto x = readFloat(fields[0]), y = readFloat(fields[1]), z = readFloat(fields[2]), h = readFloat(fields[3]);
  if (!x || !y || !z || !h) return std::nullopt;
  GhostLine g;
  g.position = engine::Vec3(*x, *y, *z);
  if (!world_bounds::contains(g.position)) return std::nullopt;
  g.heading = *h;
  // Records of 4 to 8 fields are accepted with itemHave unset. From 9 fields on, field 8 must be a
  // whole number of at least -1, or the whole line is dropped.
  if (fields.size() >= 9) {
    const auto item = readWhole(fields[8], -1, INT_MAX);
    if (!item) return std::nullopt;
    g.itemHave = static_cast<int>(*item);
  }
  g.name = shownName(pieces[0]);
  return g;
}

// The field order must match readGhostLine, which takes 0 to 3 and 8. Position 1, 2, 3 with
// heading 90 and defaults elsewhere gives "1.0,2.0,3.0,90.0,0,0,0,0,-1,0.0".
std::string positionRecord(const PositionFields& f) {
  const auto oneDecimal = [](float v) { return engine::text::fixed(v, 1); };
  return oneDecimal(f.position.x) + "," + oneDecimal(f.position.y) + "," + oneDecimal(f.position.z) + "," +
         oneDecimal(f.heading) + "," + std::to_string(f.sex) + "," + std::to_string(f.hairNo) + "," +
         std::to_string(f.cosNo) + "," + std::to_string(f.megane) + "," + std::to_string(f.isItemHave) + "," +
         oneDecimal(f.speed);
}

std::optional<CommandLine> readCommandLine(std::string_view line) {
  const auto pieces = split(line, "<>");
  // An empty sender passes, and receiveGift shows it as nameless; an empty target does not.
  if (pieces.size() < 3 || pieces[1].empty()) return std::nullopt;
  return CommandLine{pieces[0], pieces[1], pieces[2]};
}

std::optional<std::string_view> giftName(std::string_view text) {
  const auto parts = split(text, ",");
  if (parts.size() != 2 || parts[0] != "give" || parts[1].empty()) return std::nullopt;
  return parts[1];
}

std::optional<KujiState> readKujiState(std::string_view reply) {
  // "30/4" followed by a line break gives prize 30 and level 4; "-1/4" and "30/4/1" give nothing.
  const auto pieces = split(trim(reply), "/");
  if (pieces.size() != 2) return std::nullopt;
  const auto prize = readWhole(pieces[0], 0, kMostKujiPrize), level = readWhole(pieces[1], 0, INT_MAX);
  if (!prize || !level) return std::nullopt;
  return KujiState{static_cast<int>(*prize), static_cast<int>(*level)};
}

}  // namespace online
