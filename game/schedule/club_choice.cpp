#include "game/schedule/club_choice.h"

#include "game/person/character.h"
#include "game/vocab/activities.h"

namespace {
using st = Character::st;
using activity::Activity;

// The clubs and lessons chosen here run from tennis to soccer (1 to 9): a tea-ceremony member goes to
// free time after the last lesson, and a tea-ceremony lesson goes by the locker.
const Activity* chosenActivity(int number) { return number == activity::teaCeremony ? nullptr : activity::of(number); }

bool wearsCostumeFor(const Character& person, const Activity& a) { return person.cosNo == a.costumeFor(person.sex); }
}  // namespace

int stateAfterLastLesson(const Character& person) {
  const Activity* club = chosenActivity(person.clubNo);
  if (!club) return st::freetime;
  if (club->needsCostume() && !wearsCostumeFor(person, *club)) return st::gotoLocker;
  return club->state;
}

int activityStateWithoutLocker(const Character& person) {
  const Activity* lesson = chosenActivity(person.taikuNo);
  // The game club is an after-school club only; in a lesson its number keeps the locker.
  if (!lesson || lesson->number == activity::game) return -1;
  if (lesson->needsCostume() && !wearsCostumeFor(person, *lesson)) return -1;
  return lesson->state;
}
