#include "game/person/character.h"
#include "game/player/action_frame.h"

void Character::getOffAstrideLine(ActionFrame&) {}
void Character::dragDropLine(ActionFrame&) {}
bool Character::dropCarriedLine(ActionFrame&) { return false; }
