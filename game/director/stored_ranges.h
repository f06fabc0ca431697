#pragma once
// Stored numbers come back within the bounds of the menu or the play that sets them, so that a file
// edited by hand or damaged cannot carry a count near the integer limit into the game's arithmetic. A
// value inside the bounds that no menu offers stays as it is, as the settings menu itself keeps it.
// Each returns what it changed ("polMax 9 taken as 5, money: 2 entries taken into -100000000..100000000")
// for the caller's one log line; empty when every value was within bounds.
#include <string>

#include "game/director/main.h"

namespace stored_ranges {

// Counts that only grow in play (starts, kills, days, money) stay this far below the integer limit.
inline constexpr int kCountCeiling = 100'000'000;

std::string hold(Main::envData& env, int hats);
std::string hold(Main::missionData& missions);
std::string hold(Main::user& slot);
std::string hold(Main::user2& accessories);

}  // namespace stored_ranges
