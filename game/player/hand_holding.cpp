// The player holds the lover's hand when standing close, and the heart shows over the player while
// someone well liked is near and no zombie is about.
#include "engine/render/particle_emitter.h"
#include "game/director/main.h"
#include "game/person/character.h"

namespace {

constexpr float kHandReach = 0.6f;
constexpr float kHeartRange = 4;
constexpr float kHeartLove = 100;

}  // namespace

void Character::handHoldingLine() {
  isHandShake = no == playerNo && lover >= 0 && Main::personAt(lover) && getDistance(lover) <= kHandReach;

  const bool likedEnough = LoveMax >= kHeartLove && LoveMaxNo >= 0;
  if (!isHeartMoving && likedEnough && heart && getDistance(LoveMaxNo) < kHeartRange) {
    heart->play();
    isHeartMoving = true;
  }
  if (!isHeartMoving) return;
  if (getDistance(LoveMaxNo) > kHeartRange || !likedEnough || Main::isZombie) {
    if (heart) heart->stop();
    isHeartMoving = false;
  }
}
