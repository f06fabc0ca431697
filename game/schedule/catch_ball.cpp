// A caught ball starts a game of catch: the catcher throws it back to whoever threw it.
#include "game/person/character.h"

void Character::goCatchBall() {
  state = st::catchball;
  stopAllRoutines();
  startRoutine(eventSystem());
}
