#include "game/person/character.h"
#include "game/player/action_frame.h"

bool Character::trayAndPurchaseLine(ActionFrame&) { return false; }
