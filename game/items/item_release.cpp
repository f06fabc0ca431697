/*
 * Turns a held item into a loose body in the world; components are looked up on the item itself
 * and a missing one is skipped, so an ordinary item passes through arming unchanged.
 */
#include "game/items/item_release.h"

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "game/danger/mime.h"
#include "game/danger/time_bomb.h"
#include "game/world/fire_works.h"

namespace {
constexpr float kFireWorksDelay = 5;  // seconds from the release to the launch
}

void armItem(engine::SceneObject& item) {
  const std::string& name = item.name();
  if (name == "TimeBomb" || name == "BigTimeBomb") {
    if (auto* bomb = item.getComponent<TimeBomb>()) bomb->trigger = true;
  } else if (name == "Mine" || name == "BigMine") {
    if (auto* mine = item.getComponent<Mime>()) mine->trigger = true;
  } else if (name == "FireWorks") {
    if (auto* fireWorks = item.getComponent<FireWorks>()) fireWorks->timer = kFireWorksDelay;
  }
}

engine::Collider* ownCollider(engine::SceneObject& item) {
  engine::Collider* own = item.getComponent<engine::BoxCollider>();
  if (!own) own = item.getComponent<engine::CapsuleCollider>();
  if (!own) own = item.getComponent<engine::SphereCollider>();
  return own;
}

void makeSolid(engine::SceneObject& item) {
  // Only the first collider found changes: with a box and a sphere, the box turns solid and the
  // sphere keeps its setting.
  if (engine::Collider* solid = ownCollider(item)) solid->setTrigger(false);
}

void letFall(engine::SceneObject& item) {
  item.transform().setParent(nullptr, true);
  makeSolid(item);
  // An item without a rigid body is still detached and made solid, but gets no gravity here.
  if (auto* rb = item.getComponent<engine::RigidBody>()) {
    rb->setUseGravity(true);
    rb->setKinematic(false);
  }
}

void releaseHeldItem(engine::SceneObject& item) {
  armItem(item);
  letFall(item);
}
