/*
 * Returns false at once, without reading or changing any state.
 */
#include "game/person/character.h"

bool Character::ghostGiftLine() { return false; }
