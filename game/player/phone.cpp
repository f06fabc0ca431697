#include "game/person/character.h"

bool Character::phoneLine() { return false; }
