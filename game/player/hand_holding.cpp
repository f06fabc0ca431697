/*
 * Does nothing: handHoldingLine has an empty body and no effect.
 */
#include "game/person/character.h"

void Character::handHoldingLine() {}
