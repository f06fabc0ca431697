#include "game/director/main.h"
#include "game/person/character.h"

// While the game is over the player stands still and silent.
void Character::GameOver() {
  if (main) main->stopSound2();
  ax = ay = 0;
  speed = 0;
}
