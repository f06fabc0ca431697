#include "game/person/character.h"

bool Character::conversationRequestLine() { return false; }
void Character::talkWindowSetUp() {}
