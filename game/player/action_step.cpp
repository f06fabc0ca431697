// The player's action step. Movement comes first; the situations that read the pad buttons follow it
// by priority as they are built.
#include "game/director/main.h"
#include "game/person/character.h"

void Character::Player2() {
  if (Main::isGameOver) return;
  PlayerControl();
}
