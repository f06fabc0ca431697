// Least bodies of operations being built elsewhere at the same time.
#include "game/person/character.h"

void Character::AngryFace() {}

engine::Routine Character::Heal(int /*no2*/) { co_return; }
