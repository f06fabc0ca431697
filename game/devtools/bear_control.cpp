/*
 * The rigid body's gravity switch doubles as the drag flag: onFrame sets it from the mouse, and
 * onPhysicsStep reads it to choose between drifting and following the pointer. Both share v and
 * prevPos with the contact handlers.
 */
#include "game/devtools/bear_control.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/casts.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/devtools/game_scene.h"
#include "game/devtools/mouse_ray.h"

void BearControl::onStart() {
  if (bearCollider) prevPos = bearCollider->transform().position();
}

void BearControl::onFrame() {
  auto* rb = object().getComponent<engine::RigidBody>();
  if (!rb || !bearCollider) return;
  const auto ray = devtools::mouseRay();
  engine::RaycastHit hit;
  if (engine::Input::mouseButton(0) && ray && bearCollider->raycast(ray->origin, ray->direction, kReach, hit))
    rb->setUseGravity(false);
  if (engine::Input::mouseButtonUp(0)) rb->setUseGravity(true);
}

void BearControl::onPhysicsStep() {
  auto* rb = object().getComponent<engine::RigidBody>();
  if (!rb || !bearCollider) return;
  engine::Transform& bear = bearCollider->transform();
  if (rb->useGravity()) {
    // v is a distance per physics step, not per second, so it is added without a time factor.
    bear.translate(v);
  } else {
    v = engine::Vec3(0);
    const auto ray = devtools::mouseRay();
    engine::RaycastHit hit;
    // When the pointer misses the plane the bear stays put and v remains 0, so letting go then
    // gives no drift.
    if (ray && planeCollider && planeCollider->raycast(ray->origin, ray->direction, kReach, hit)) {
      bear.setPosition(engine::Vec3(hit.point.x, std::max(hit.point.y, kLowest), hit.point.z));
      v = bear.position() - prevPos;
    }
  }
  // Updated in both branches, so the first dragged step measures its own movement and not the
  // whole fall before it.
  prevPos = bear.position();
}

void BearControl::onContactEnter(const engine::Collision&) { v = engine::Vec3(0); }
void BearControl::onContactStay(const engine::Collision&) { v = engine::Vec3(0); }

void BearControl::ButtonDown() { devtools::loadGameScene(); }
