/*
 * Does nothing: flightLine has an empty body and changes no state.
 */
#include "game/person/character.h"

void Character::flightLine() {}
