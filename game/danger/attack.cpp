// The striking collider's growth: it doubles within 1.25 s of the start of the player's attack, and an
// attack that has hit nothing ends by itself 3.75 s after it began.
#include "game/danger/attack.h"

#include "engine/core/time.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"

namespace {
constexpr float kGrowthRate = 0.8f;  // of the rest size per real second
constexpr float kFullSize = 2;
constexpr float kGiveUp = 4;  // 3.75 s of growth
}  // namespace

void attack::onStart() {
  firstFlag = false;
  if (auto director = engine::find("/Main")) main = director->getComponent<Main>();
  rb = object().getComponent<engine::RigidBody>();
  col1 = object().getComponent<engine::CapsuleCollider>();
  if (col1) {
    col1rad = col1->radius();
  } else {
    col2 = object().getComponent<engine::BoxCollider>();
    if (col2) col2size = col2->size();
  }
  timer = 1;
}

void attack::resize(float factor) {
  if (col1) col1->setRadius(col1rad * factor);
  else if (col2)
    col2->setSize(col2size * factor);
}

void attack::onFrame() {
  if (!main) return;
  if (main->FirstAttack) {
    timer += engine::Time::frameTime() * kGrowthRate;
    if (timer < kFullSize) resize(timer);
  }
  if (timer > kGiveUp) main->FirstAttack = false;
  if (!main->FirstAttack && timer > 1) {
    timer = 1;
    resize(1);
  }
}
