// The player's action step: the movement, unless the game is over.
#include "game/director/main.h"
#include "game/person/character.h"

void Character::Player2() {
  if (Main::isGameOver) return;
  PlayerControl();
}
