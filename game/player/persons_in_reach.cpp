#include "game/person/character.h"
#include "game/player/action_frame.h"

bool Character::sleepingPersonLine(ActionFrame&) { return false; }
bool Character::personInReachLine(ActionFrame&) { return false; }
