#include "game/person/character.h"

bool Character::dynamiteLine() { return false; }
