// The vaulting box: the person runs up from a metre before the horse and over it, moved frame by frame
// at fixed speeds, and lands on the floor the horse stands on. The horse's origin is its foot, so that
// floor is the horse's own height; the body never sinks below it. The player is frozen for the run.
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "game/director/main.h"
#include "game/person/character.h"

namespace {

using engine::Vec3;

constexpr float kStartBehind = 1;  // metres before the horse
constexpr float kLift = 1.15f;     // m/s upwards at the start
constexpr float kGravity = 1.3f;   // m/s²
constexpr int kRunUpSteps = 45, kMostLandingSteps = 10;
constexpr float kRunUpPace = 1.5f, kLandingPace = 1.6f;  // m/s forwards

// One frame's step at `pace` m/s forwards while the upward speed falls; true when it came down to the floor.
bool vaultStep(engine::Transform& t, float& rising, float floor, float pace) {
  const float dt = engine::Time::frameTime();
  rising -= kGravity * dt;
  Vec3 at = t.position() + t.forward() * (dt * pace) + engine::vec3::up * (rising * dt);
  const bool down = at.y < floor;
  if (down) at.y = floor;
  t.setPosition(at);
  return down;
}

}  // namespace

engine::Routine Character::tobibako() {
  if (!pickupItemObj) {
    engine::log::warn("vaulting box: nothing in reach to vault over");
    co_return;
  }
  const engine::Transform& horse = pickupItemObj->transform();
  const float floor = horse.position().y;
  ax = ay = 0;
  if (main) playSound(main->se27);
  freeze = true;
  // The run lets the player go however it ends, also when stopped from elsewhere.
  engine::RoutineGuard letGo([self = Ref<Character>(this)] {
    if (self) self->freeze = false;
  });
  transform().setRotation(horse.rotation());
  transform().setPosition(horse.position() - transform().forward() * kStartBehind);
  if (anim) anim->setTrigger("Tobibako");

  float rising = kLift;
  for (int i = 0; i < kRunUpSteps; ++i) {
    vaultStep(transform(), rising, floor, kRunUpPace);
    co_await engine::nextFrame();
  }
  for (int i = 0; i < kMostLandingSteps; ++i) {
    if (vaultStep(transform(), rising, floor, kLandingPace)) break;
    if (i + 1 < kMostLandingSteps) co_await engine::nextFrame();
  }
}
