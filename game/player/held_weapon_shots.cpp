/*
 * Returns false at once; no weapon state is read or changed.
 */
#include "game/person/character.h"

bool Character::heldWeaponLine() { return false; }
