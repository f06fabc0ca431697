// The human player's flight pose: rising while R is held, and with the stick let go landing on the
// ground or falling in the air. The movement control applies the vertical speed chosen here.
#include "game/player/flight.h"

#include "game/director/main.h"
#include "game/person/character.h"
#include "game/player/animator_params.h"

void Character::flightLine() {
  upspeed = flight::fallSpeed;
  if (isMobile || !isJump || isSki || !main) return;
  if (main->buttonRdown()) {
    animInt(anim, "FlyMove", 1);
    upspeed = flight::riseSpeed;
  } else if (ax == 0 && ay == 0) {
    flight::landOrFall(*this);
  }
}

void flight::landOrFall(Character& c) {
  if (c.isGround) {
    c.isJump = false;
    animInt(c.anim, "FlyMove", 0);
  } else {
    animInt(c.anim, "FlyMove", 2);
  }
}
