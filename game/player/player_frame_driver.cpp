#include "game/player/player_frame_driver.h"

#include "engine/core/time.h"
#include "game/director/main.h"
#include "game/person/character.h"

void PlayerFrameDriver::onFrame() {
  constexpr int kPlayer = 2;
  if (kPlayer >= static_cast<int>(Main::chcc.size())) return;
  Character* p = Main::chcc[kPlayer].get();
  // A dead player's screen is the danger code's; a player not yet started has no scene bindings.
  if (!p || !p->started() || p->isDead) return;
  p->CacheUpdate();
  if (p->timerFast >= 0) p->timerFast -= engine::Time::frameTime();
  p->Player();
}
