#include "game/person/character.h"

// The rain umbrella comes with the weather props; until then no one carries one.
void Character::updateKasa() {}
