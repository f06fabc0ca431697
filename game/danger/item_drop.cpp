// Letting go of the held item at once: it falls where the hand was.
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/person/character.h"

void Character::ItemDrop() {
  if (holdItem) {
    engine::SceneObject& item = *holdItem;
    item.transform().setParent(nullptr, true);
    for (auto* c : item.getComponents<engine::Collider>()) c->setTrigger(false);
    if (auto* rb = item.getComponent<engine::RigidBody>()) rb->setKinematic(false);
  }
  holdItem = {};
  isItemHave = -1;
}
