// The guarded switch the timetable uses for whole groups of people at once.
#include "game/director/main.h"
#include "game/person/character.h"

void Character::newGoal0(int state0, ObjectRef goal0) {
  const Character* player = Main::personAt(playerNo);
  // A carried pet also sets isDakko (to 100, a real person number in a long game), so only an
  // empty animal slot means the player holds this person.
  if (freeze && player && player->isDakko == no && !player->dakkoAnimal) return;  // held still in the arms
  if (sleep || isDead || isExit) return;
  if (no == playerNo && !Main::Auto) return;
  // Fleeing to report, and the staff's own errands, are not interrupted.
  if (state == st::escape || state == st::gotoAccident || state == st::gotoCapture) return;
  state = state0;
  goal = goal0;
  goalNo = -1;
  newGoal();
}
