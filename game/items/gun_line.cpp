#include "game/person/character.h"

// The aim line belongs to the aimed weapons; until they give the person a line to draw, there is
// nothing to show or hide.
void Character::gunLine(engine::Vec3, engine::Vec3) {}
