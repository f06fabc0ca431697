#include "game/person/character.h"
#include "game/player/action_frame.h"

bool Character::toiletAndSeatLine(ActionFrame&) { return false; }
