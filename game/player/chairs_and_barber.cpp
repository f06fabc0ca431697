#include "game/person/character.h"
#include "game/player/action_frame.h"

bool Character::chairLine(ActionFrame&) { return false; }
void Character::skiBoardOffLine() {}
bool Character::barberLine(ActionFrame&) { return false; }
