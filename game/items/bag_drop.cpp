// Putting the school bag down: it leaves the hand or the back and falls where the person stands.
#include "engine/physics/rigid_body.h"
#include "game/director/main.h"
#include "game/person/character.h"

bool Main::isBag(const engine::SceneObject* item) {
  if (!item) return false;
  const std::string& name = item->name();
  return name == "bag" || name == "bag2" || name == "bag3";
}

void Character::dropBag() {
  for (auto [slot, number] : {std::pair{&holdItem, &isItemHave}, std::pair{&holdItem2, &isItemHave2}}) {
    if (!Main::isBag(slot->get())) continue;
    engine::SceneObject& bag = **slot;
    bag.transform().setParent(nullptr, true);
    if (auto* rb = bag.getComponent<engine::RigidBody>()) rb->setKinematic(false);
    *slot = {};
    *number = -1;
  }
}
