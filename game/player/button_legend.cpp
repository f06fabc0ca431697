/*
 * Defines buttonLegend with an empty body, so calling it does nothing.
 */
#include "game/person/character.h"

void Character::buttonLegend() {}
