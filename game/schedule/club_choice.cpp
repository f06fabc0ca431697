#include "game/schedule/club_choice.h"

#include "game/person/character.h"

namespace {
using st = Character::st;

// Clubs and activities share their numbers: 1 tennis, 2 swimming, 3 game, 4 karate, 5 basketball,
// 6 gardening, 7 music, 8 cooking, 9 soccer.
struct Activity {
  int number;
  int state;
  int costumeBoy, costumeGirl;  // -1: played in any clothes
};

constexpr Activity kActivities[] = {
    {1, st::toTennisClub, 2, 5},   {2, st::toSwimmingClub, 1, 3}, {3, st::toGameClub, -1, -1},
    {4, st::toKarateClub, 2, 11},  {5, st::toBaskeClub, 2, 5},    {6, st::toGardeningClub, -1, -1},
    {7, st::toMusicClub, -1, -1},  {8, st::toCookingClub, -1, -1}, {9, st::toSoccerClub, 2, 5},
};
constexpr int kGameClub = 3;

const Activity* activityOf(int number) {
  for (const Activity& a : kActivities)
    if (a.number == number) return &a;
  return nullptr;
}

bool needsCostume(const Activity& a) { return a.costumeBoy >= 0; }

bool wearsCostumeFor(const Character& person, const Activity& a) {
  return person.cosNo == (person.sex == 1 ? a.costumeBoy : a.costumeGirl);
}
}  // namespace

int stateAfterLastLesson(const Character& person) {
  const Activity* club = activityOf(person.clubNo);
  if (!club) return st::freetime;
  if (needsCostume(*club) && !wearsCostumeFor(person, *club)) return st::gotoLocker;
  return club->state;
}

int activityStateWithoutLocker(const Character& person) {
  const Activity* activity = activityOf(person.taikuNo);
  // The game club is an after-school club only; in a lesson its number keeps the locker.
  if (!activity || activity->number == kGameClub) return -1;
  if (needsCostume(*activity) && !wearsCostumeFor(person, *activity)) return -1;
  return activity->state;
}
