/*
 * Moves a wire in two phases told apart by rev. onFrame pushes it along fw until onTriggerEnter
 * passes a catch to hook, which sets rev; from then on onFrame draws it toward the player's hips.
 * The catch is parented to the wire, so moving the wire carries both. Touching a player body root
 * ends the reeling, while the same touch on the way out is ignored.
 */
#include "game/danger/wire.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/people.h"

namespace {
constexpr float kFlightSpeed = 15;  // m/s
constexpr float kReelRate = 5;      // per second, of the distance left: fast when far, slowing as it nears
constexpr float kReelEnd = 1;       // metres from the player's hips
}  // namespace

void Wire::onStart() {
  rev = false;
  firstFlag = true;
}

void Wire::onFrame() {
  const float dt = engine::Time::frameTime();
  if (!rev) {
    transform().setPosition(transform().position() + fw * dt * kFlightSpeed);
    return;
  }
  Character* player = Main::personAt(people::player);
  if (!player || !player->playerHipmaster) return;
  const engine::Vec3 to = player->playerHipmaster->transform().position() - transform().position();
  const float d = engine::length(to);
  // The step shrinks with the distance: at 4 m and a 0.02 s frame it is 0.4 m, at 2 m 0.2 m.
  // Stopping at kReelEnd also keeps d from being zero in the division.
  if (d > kReelEnd) transform().setPosition(transform().position() + to / d * dt * d * kReelRate);
}

void Wire::hook(engine::SceneObject& what) {
  firstFlag = false;
  target = &what;
  // Kinematic, so physics does not pull the catch off its parent; letting go turns this back.
  if (auto* body = what.getComponent<engine::RigidBody>()) body->setKinematic(true);
  rev = true;
  what.transform().setParent(&transform(), true);
}

void Wire::onTriggerEnter(engine::Collider& other) {
  engine::SceneObject* root = other.object().root();
  if (root->name() == "f02_h_zizade" || root->name() == "m01_h_satosi") {
    if (!rev) return;
    if (target) {
      target->transform().setParent(nullptr, true);
      if (auto* body = target->getComponent<engine::RigidBody>()) body->setKinematic(false);
    }
    engine::destroy(&object());
    return;
  }
  if (!firstFlag) return;
  if (other.object().name() == "chair") hook(other.object());
  else if (root->name() == "f02_h")
    hook(*root);
}
