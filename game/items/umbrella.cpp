#include "game/person/character.h"

// No one carries an umbrella in the rain, so the step has nothing to put up or away.
void Character::updateKasa() {}
