/*
 * Turns a state number into its name by using it as an index into a table; idle is handled apart
 * because its number lies far beyond the table's end.
 */
#include "game/schedule/states.h"

#include <array>

std::string_view ScheduleStates::name(int state) {
  // Position is the number, so the order has to follow the constants in states.h: index 10 is
  // toSwimmingClub. With the size fixed at 61, leaving a name out still compiles but shifts those
  // after it and leaves the last entry empty.
  static constexpr std::array<std::string_view, 61> kNames = {
      "freetime",      "escape",          "escape2",         "gotoAccident",   "gotoCapture",
      "gotoLocker",    "gotoLocker2",     "gotoGate",        "gotoGate2",      "toTennisClub",
      "toSwimmingClub", "gotoClassRoom",  "gotoSchool",      "afterSchool",    "finStudy",
      "finStudyAll",   "gotoShop",        "waitShop",        "actToilet",      "talking",
      "FollowMe",      "Call",            "zombie",          "toGameClub",     "home",
      "toKarateClub",  "gotoShop2",       "waitShop2",       "attack",         "toBaskeClub",
      "allSchoolMeetings", "physicalMeasure", "home2",       "vuruzu",         "cafe",
      "cafeMaid",      "zombie2",         "mensToilet",      "library",        "council",
      "sea",           "bad",             "divaz",           "toMusicClub",    "toSoccerClub",
      "toCookingClub", "toGardeningClub", "basement",        "catchball",      "inBox",
      "cleanSchool",   "toBaseBallClub",  "shrine",          "sadouClub",      "barber",
      "clothes",       "mobile",          "busStop1",        "busStop2",       "liftStop1",
      "ski"};
  if (state == idle) return "idle";
  // Keeps the index within 0 to 60; a state of -1 would otherwise read outside the array.
  if (state < 0 || state >= static_cast<int>(kNames.size())) return {};
  return kNames[state];
}
