/*
 * Always answers false, as rideExitLine does with no prompt, and changes no state.
 */
#include "game/person/character.h"

bool Character::rumourLine() { return false; }
