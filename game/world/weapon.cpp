#include "game/world/weapon.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "game/person/character.h"

// A gun in somebody's hand is not loaded into a cart it brushes against.
void weapon::onTriggerEnter(engine::Collider& other) {
  engine::SceneObject& cart = other.object();
  if (cart.name() != "cart") return;
  engine::SceneObject& gun = object();
  if (gun.root()->getComponent<Character>()) return;
  gun.transform().setParent(&cart.transform(), true);
  if (auto* rb = gun.getComponent<engine::RigidBody>()) rb->setKinematic(true);
}
