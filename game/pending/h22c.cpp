// The least evaluation reaction: both opinions change, nothing else.
#include "game/person/character.h"

void Character::sendEval(int no2, int no0, float value) {
  setReputation(no0, no2, value);
  setReputation(no2, no0, value);
}
