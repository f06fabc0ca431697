/*
 * Plays a sound if main is set, then advances the costume number.
 */
#include "game/director/main.h"
#include "game/person/character.h"

void Character::costumeStep() {
  if (main) playSound(main->se22);
  ++cosNo;
}
