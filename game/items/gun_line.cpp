#include "game/person/character.h"

// No weapon draws an aim line, so there is nothing to show or hide.
void Character::gunLine(engine::Vec3, engine::Vec3) {}
