#include "game/person/character.h"
#include "game/player/action_frame.h"

bool Character::serveCustomerLine(ActionFrame&) { return false; }
bool Character::drinkAndFoodCounterLine(ActionFrame&) { return false; }
