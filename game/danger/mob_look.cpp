// The scene gunman's head turns toward the person it walks at while that person is a few metres in
// front of it, four times at most; once the person has been far off, it no longer looks.
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "game/danger/mob.h"
#include "game/director/main.h"
#include "game/person/character.h"

namespace {

constexpr float kSameLevel = 2;  // metres up or down within which the head turns at all
constexpr float kNear = 1, kFar = 4;
constexpr int kLookIns = 4;
constexpr float kGiveUp = 10;  // beyond this, outside the look, the target is dropped
constexpr float kBody = 0.2f, kHead = 0.5f, kEyes = 0.6f, kClamp = 1;
constexpr float kRestHead = 0.8f, kRestEyes = 0.9f;
constexpr float kAboveHead = 0.2f;
constexpr float kInWater = 0.6f, kInWaterCrouching = 1.4f;

}  // namespace

void Mob::onIK(int layer) {
  if (layer != 0 || !anim || lookTarget == -1) return;
  const Character* target = Main::personAt(lookTarget);
  if (!target || !target->playerHead) return;
  const engine::Vec3 here = transform().position();
  const engine::Vec3 there = target->transform().position();
  if (there.y - here.y >= kSameLevel || here.y - there.y >= kSameLevel) return;

  const float d = engine::distance(here, there);
  const float dot = glm::dot(transform().forward(), there - here);
  if (kNear < d && d < kFar && dot > 0 && lookCount < kLookIns) {
    const float dt = engine::Time::frameTime();
    if (lookWeight < 1 && lookWeight + dt >= 1) ++lookCount;
    lookWeight = std::min(1.0f, lookWeight + dt);
    anim->setLookAtWeight(lookWeight, kBody, kHead, kEyes, kClamp);
    engine::Vec3 at = target->playerHead->transform().position() + engine::Vec3(0, kAboveHead, 0);
    if (target->inWater) at.y -= target->isCrouch ? kInWaterCrouching : kInWater;
    anim->setLookAtPosition(at);
    return;
  }
  lookWeight = 0;
  if (d > kGiveUp) lookTarget = -1;
  anim->setLookAtWeight(0, kBody, kRestHead, kRestEyes, kClamp);
}
