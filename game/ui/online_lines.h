#pragma once
// Reading the web service's replies. Every reply is untrusted text from the network: a line is taken
// only when it reads whole, and what the player is shown of it is valid UTF-8 of a bounded length.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace online {

inline constexpr size_t kNameChars = 32;      // a name shown on a ghost's tag or in a message
inline constexpr size_t kCommandLines = 500;  // lines of one command reply that are looked at
inline constexpr long long kMostKujiPrize = 10'000'000;

// The reply's lines (cut at "\n", each without a trailing "\r"), at most `most` of them.
std::vector<std::string_view> replyLines(std::string_view reply, size_t most);
// Cut at every occurrence of the separator; empty pieces are kept.
std::vector<std::string_view> split(std::string_view text, std::string_view separator);
std::string_view trim(std::string_view text);
// Valid UTF-8 (a bad byte becomes U+FFFD), control characters as spaces, at most kNameChars code points.
std::string shownName(std::string_view name);

// A ghost line: name ">" record, the record's fields joined by ",".
struct GhostLine {
  std::string name;
  engine::Vec3 position{0};
  float heading = 0;
  std::optional<int> itemHave;  // field 8, when the record has it
};
std::optional<GhostLine> readGhostLine(std::string_view line);

// The player's position record: position, heading, sex, hair, costume, glasses, held-item code and speed,
// the decimals with one digit after a "." and no grouping, whatever the locale.
struct PositionFields {
  engine::Vec3 position{0};
  float heading = 0;
  int sex = 0, hairNo = 0, cosNo = 0, megane = 0, isItemHave = -1;
  float speed = 0;
};
std::string positionRecord(const PositionFields& f);

// A command line: sender "<>" target "<>" text; further pieces are ignored.
struct CommandLine {
  std::string_view sender, target, text;
};
std::optional<CommandLine> readCommandLine(std::string_view line);
// The food name of a command text of exactly the form "give,<name>"; nothing for any other text.
std::optional<std::string_view> giftName(std::string_view text);

// The lottery state "prize/level": both whole numbers, the prize 0 to kMostKujiPrize, the level 0 or more.
struct KujiState {
  int prize = 0;
  int level = 0;
};
std::optional<KujiState> readKujiState(std::string_view reply);

}  // namespace online
