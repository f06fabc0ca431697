// The player's bag: worn on the torso it keeps five more items besides the one in the hand. Stored
// items hang inside the bag shrunk to nothing; taking one out gives it back its scale and the hand.
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/scene/object.h"
#include "game/director/main.h"
#include "game/items/umbrella.h"
#include "game/person/character.h"
#include "game/vocab/people.h"
#include "game/world/syringe.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

constexpr float kStoreDelay = 0.5f;  // seconds of the pick-up before the new item is in the hand

// The player's bag when it is worn on the torso, else null.
SceneObject* wornBag(Character* player) {
  return player && Main::isBag(player->holdItem2.get()) ? player->holdItem2.get() : nullptr;
}

void hideIn(SceneObject& bag, SceneObject& item) {
  item.transform().setParent(&bag.transform(), true);
  item.transform().setLocalScale(Vec3(0));
}

void keepSyringe(Character& player) {
  if (player.holdItem && player.holdItem->name() == "syringe") player.syr = player.holdItem->getComponent<Syringe>();
}

}  // namespace

bool Main::canPickUpInventory() const {
  if (!wornBag(personAt(people::player))) return false;
  return std::any_of(inventory.begin(), inventory.end(), [](const auto& slot) { return !slot; });
}

bool Main::emptyInventory() const {
  return std::none_of(inventory.begin(), inventory.end(), [](const auto& slot) { return bool(slot); });
}

void Main::setInventory(SceneObject* item, SceneObject* item2) {
  Character* player = personAt(people::player);
  if (!item || !wornBag(player)) return;
  const auto free = std::find_if(inventory.begin(), inventory.end(), [](const auto& slot) { return !slot; });
  if (free == inventory.end()) return;
  const size_t j = static_cast<size_t>(free - inventory.begin());
  if (item2 && item2->name() == "Dynamite") {
    useDynamite = true;
    for (size_t k = 0; k < std::min(dynamites.size(), dynamiteState.size()); ++k)
      if (dynamites[k].get() == item2) dynamiteState[k] = true;
  }
  if (player->isAimWeapon()) player->AimWeaponOff();
  if (player->anim) player->anim->setTrigger("Pickup");
  inventoryOrgScale[j] = item->transform().localScale();
  inventory[j] = item;
  startRoutine(setitem(item, item2));
}

// Until the wait is over the stored item is in its slot but still in the hand.
engine::Routine Main::setitem(engine::Ref<SceneObject> item, engine::Ref<SceneObject> item2) {
  co_await engine::waitSeconds(kStoreDelay);
  Character* player = personAt(people::player);
  if (!player) co_return;
  if (SceneObject* bag = wornBag(player); bag && item) hideIn(*bag, *item);
  player->holdItem = item2;
  player->itemEquipRightHand(item2.get());
  if (player->isAimWeapon()) player->AimWeaponOn();
  keepSyringe(*player);
}

// The held item always goes into the last slot, or the last slot is left empty, so a stored item is
// never also the hand item; an empty bag leaves the hand as it is.
void Main::rotateInventory() {
  Character* player = personAt(people::player);
  SceneObject* bag = wornBag(player);
  if (!bag || emptyInventory()) return;
  const engine::Ref<SceneObject> held = player->holdItem;
  const size_t last = inventory.size() - 1;
  const auto first = std::find_if(inventory.begin(), inventory.end(), [](const auto& slot) { return bool(slot); });
  const size_t i = static_cast<size_t>(first - inventory.begin());
  if (player->isAimWeapon()) player->AimWeaponOff();
  SceneObject* out = inventory[i].get();
  player->holdItem = out;
  out->transform().setLocalScale(inventoryOrgScale[i]);
  player->itemEquipRightHand(out);
  keepSyringe(*player);
  if (player->isAimWeapon()) {
    removeUmbrella(*player);
    player->AimWeaponOn();
  }
  if (player->isSwingWeapon()) removeUmbrella(*player);
  if (out->name() == "Dynamite") useDynamite = true;
  inventory[i] = {};
  for (size_t k = 0; k < last; ++k) {
    inventory[k] = inventory[k + 1];
    inventoryOrgScale[k] = inventoryOrgScale[k + 1];
  }
  inventory[last] = held;
  if (!held) return;
  inventoryOrgScale[last] = held->transform().localScale();
  hideIn(*bag, *held);
}
