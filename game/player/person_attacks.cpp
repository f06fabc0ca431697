/*
 * Both steps report that they did not act, leaving frame and person untouched.
 */
#include "game/person/character.h"
#include "game/player/action_frame.h"

bool Character::personAttackLine(ActionFrame&) { return false; }
bool Character::swingLine(ActionFrame&) { return false; }
