/*
 * Reports false on each call and leaves the character untouched.
 */
#include "game/person/character.h"

bool Character::lockerWindowLine() { return false; }
