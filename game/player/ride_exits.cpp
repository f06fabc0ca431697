#include "game/person/character.h"
#include "game/player/action_frame.h"

bool Character::rideExitLine(ActionFrame&) { return false; }
bool Character::goHomeLine(ActionFrame&) { return false; }
