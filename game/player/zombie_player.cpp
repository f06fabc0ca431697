/*
 * Defines one Character query that answers false whatever the character's state.
 */
#include "game/person/character.h"

bool Character::zombiePlayerLine() { return false; }
