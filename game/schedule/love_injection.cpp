// Naoko's love injection of a zombie: she stands still through the show, cures the zombie at its end
// and lets the cured person go a moment later.
#include "game/director/main.h"
#include "game/person/character.h"

namespace {

constexpr int kPasses = 4, kFramesPerPass = 100;
constexpr float kLetGo = 3, kLetGoExtra = 1;  // game seconds, then real ones

}  // namespace

engine::Routine Character::stateHeartAttack2(int no2) {
  freeze = true;
  for (int frame = 0; frame < kPasses * kFramesPerPass; ++frame) {
    LookAtNow(no2);
    co_await engine::nextFrame();
  }
  showTalkText("");
  freeze = false;
  RestoreZombie(no2);
  co_await engine::waitSeconds(kLetGo / Main::speed4 + kLetGoExtra);
  if (Character* cured = Main::personAt(no2)) cured->freeze = false;
}
