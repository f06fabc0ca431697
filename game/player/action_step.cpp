// The player's action step: the movement, then the situations by priority: a zombie player has none
// of these, a rider only the riding line, and on foot a free vehicle in reach is offered.
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

void Character::Player2() {
  if (Main::isGameOver) return;
  PlayerControl();
  if (kind::isZombie(type)) return;
  if (isMobile) {
    ridingControls();
    return;
  }
  offerVehicle();
}
