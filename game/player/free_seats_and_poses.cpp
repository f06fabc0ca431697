#include "game/person/character.h"
#include "game/player/action_frame.h"

void Character::freeSeatAndPoseLine(ActionFrame&) {}
