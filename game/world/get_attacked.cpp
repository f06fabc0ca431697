/*
 * Shoves its own rigid body straight away from an entering collider whose object is named "Vespa"
 * or "Jeep"; the direction has unit length, so the impulse is 150 or 200 whatever the distance
 * between them.
 */
#include "game/world/get_attacked.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace {
constexpr float kScooterPush = 150, kJeepPush = 200;
}  // namespace

void getAttacked::onStart() { rb = object().getComponent<engine::RigidBody>(); }

void getAttacked::onTriggerEnter(engine::Collider& other) {
  const std::string& name = other.object().name();
  const float push = name == "Vespa" ? kScooterPush : (name == "Jeep" ? kJeepPush : 0);
  if (push == 0 || !rb) return;
  const engine::Vec3 away = engine::normalized(transform().position() - other.transform().position());
  rb->addForce(away * push, engine::ForceMode::Impulse);
}
