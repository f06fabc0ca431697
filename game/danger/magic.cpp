/*
 * A spell object drifts forward until its timer runs out and acts on the computer persons its
 * trigger meets. Each touch is paid from the caster's magic points, then type selects a blow, a
 * strong blow or a lift. The plain blow leaves flag set and can strike again, while the other two
 * clear it and so work once. Until an owner is set, the object neither moves, ages nor strikes.
 */
#include "game/danger/magic.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/people.h"

namespace {

constexpr float kSpeed = 1;  // m/s
constexpr float kCost = 10;  // magic points per person touched
constexpr float kPower = 10;
// At magic level 2 the plain blow does 80 damage and the strong one 180.
constexpr float kBlowDamage = 40, kStrongBlowDamage = 90;  // times the caster's magic level
constexpr float kLiftStep = 0.2f;                          // metres a frame
constexpr float kLiftFrames = 40;                          // times the victim's magic level

enum Spell { kLift = 0, kStrongBlow = 1, kBlow = 2 };

}  // namespace

void magic::onStart() {
  if (auto director = engine::find("/Main")) main = director->getComponent<Main>();
  rb = object().getComponent<engine::RigidBody>();
}

void magic::onFrame() {
  if (!main || owner == -1) return;
  const float dt = engine::Time::frameTime();
  transform().setPosition(transform().position() + transform().forward() * kSpeed * dt);
  timer -= dt;
  if (timer <= 0) engine::destroy(&object());
}

void magic::onTriggerEnter(engine::Collider& other) {
  if (!main || !flag || owner == -1) return;
  Character* caster = Main::personAt(owner);
  // Checked at every touch: a caster with 25 points pays for two and is left with 5, after which
  // touches do nothing.
  if (!caster || caster->mp < kCost) return;
  // The player's bodies are never touched.
  engine::SceneObject* root = other.object().root();
  if (!people::isComputerPersonRoot(root->name())) return;
  Character* v = root->getComponent<Character>();
  if (!v) return;
  // Paid only once a victim is certain, so touching scenery or the player costs nothing.
  caster->mp -= kCost;
  const float level = caster->magicLevel;
  switch (type) {
    case kBlow:
      v->getDamage2(owner, other.object().name(), transform().position(), transform().forward(), kPower,
                    level * kBlowDamage);
      break;
    case kStrongBlow:
      flag = false;
      v->getDamage2(owner, other.object().name(), transform().position(), transform().forward(), kPower,
                    level * kStrongBlowDamage);
      break;
    case kLift:
      flag = false;
      startRoutine(lift(v));
      break;
    default: break;
  }
}

engine::Routine magic::lift(engine::Ref<Character> victim) {
  victim->freeze = true;
  victim->restoreRagDoll(victim->no, false, false);
  const engine::Vec3 from = victim->transform().position();
  // The victim's own level sets the height: at level 1, i runs from 0 to 40 and the body ends 8 m
  // up. The reference is tested again on each pass because the person may be gone after a frame's
  // wait.
  for (int i = 0; victim && static_cast<float>(i) <= victim->magicLevel * kLiftFrames; ++i) {
    // Set from the starting point rather than added to the current position, so other movement
    // during the lift does not build up.
    victim->transform().setPosition(from + engine::vec3::up * (kLiftStep * static_cast<float>(i)));
    // The spell holds the body: it gathers no speed of falling while it is raised.
    if (victim->rb) victim->rb->setVelocity(engine::Vec3(0));
    co_await engine::nextFrame();
  }
  // The fall is measured from up here.
  if (victim) victim->dropPositionY = victim->transform().position().y;
}
