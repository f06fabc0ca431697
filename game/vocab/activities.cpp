/*
 * Holds the club activities in one constant table and answers from it by activity number or by
 * schedule state. Pointers and spans handed out refer to that table, so they stay valid throughout
 * the run.
 */
#include "game/vocab/activities.h"

#include "game/schedule/states.h"

namespace activity {
namespace {
using st = ScheduleStates;

// Rows must follow the order of the activity numbers, starting at tennis, because of() uses number
// - tennis as the index.
constexpr Activity kActivities[] = {
    {tennis, st::toTennisClub, 2, 5, "网球", "tennis"},   {swimming, st::toSwimmingClub, 1, 3, "游泳", "swimming"},
    {game, st::toGameClub, -1, -1, "游戏", "game"},       {karate, st::toKarateClub, 2, 11, "空手道", "karate"},
    {basketball, st::toBaskeClub, 2, 5, "篮球", "baske"}, {gardening, st::toGardeningClub, -1, -1, "园艺", "gardening"},
    {music, st::toMusicClub, -1, -1, "音乐", "music"},    {cooking, st::toCookingClub, -1, -1, "料理", "cooking"},
    {soccer, st::toSoccerClub, 2, 5, "足球", "soccker"},  {teaCeremony, st::sadouClub, -1, -1, "茶道", "sadoh"},
};
}  // namespace

std::span<const Activity> all() { return kActivities; }

// A number outside the clubs gives null, so callers must test the result.
const Activity* of(int number) {
  return number >= tennis && number <= teaCeremony ? &kActivities[number - tennis] : nullptr;
}

bool isClubState(int state) {
  for (const Activity& a : kActivities)
    if (a.state == state) return true;
  return false;
}

}  // namespace activity
