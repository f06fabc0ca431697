#include "game/person/character.h"
#include "game/player/action_frame.h"

bool Character::petsAndBodiesLine(ActionFrame&) { return false; }
