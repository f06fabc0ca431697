// The striking collider's growth: it doubles within 1.25 s of the start of the player's attack, and an
// attack that has hit nothing ends by itself 3.75 s after it began.
#include "game/danger/attack.h"

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/people.h"

namespace {
constexpr float kGrowthRate = 0.8f;  // of the rest size per real second
constexpr float kFullSize = 2;
constexpr float kGiveUp = 4;  // 3.75 s of growth
}  // namespace

bool isStrikingFoot(std::string_view objectName) { return objectName == "RightFoot" || objectName == "Ankle_R"; }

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
  // A foot touches something at every step; its trigger is on only while a touch can be a blow, so
  // walking people cost the physics nothing.
  if (isStrikingFoot(object().name())) {
    const bool on = footStrikes();
    if (col1 && col1->enabled() != on) col1->setEnabled(on);
    else if (col2 && col2->enabled() != on)
      col2->setEnabled(on);
  }
}

// A foot strikes while its person's attack window is open, and the player's also through its kicks.
bool attack::footStrikes() const {
  const Character* s = object().root()->getComponent<Character>();
  if (!s) return false;
  if (s->firstAttack) return true;
  if (s->no != people::player) return false;
  return main->FirstAttack || (s->anim && (s->anim->stateIs("Kick") || s->anim->stateIs("Kick2")));
}
