// The pick-up sensor's rules. A stay examines one contact per period: the countdown is shared, so the
// contact whose step runs it out is the one looked at. A leave compares names and codes, not objects:
// when one of two things of the offered name leaves, the offer goes and the other is offered afresh.
#include "game/items/item_getter.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/tags.h"
#include "game/world/animal.h"
#include "game/world/buy.h"
#include "game/world/chair.h"
#include "game/world/medicine.h"
#include "game/world/suna.h"

namespace {

constexpr const char* kShopItemName = "item";
constexpr const char* kAnimalName = "animal";

int indexOf(const std::vector<std::string>& names, const std::string& name) {
  const auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

// The name at `code - base` of the list, when the code lies in it.
bool offeredAs(const std::vector<std::string>& names, int base, int code, const std::string& name) {
  const int i = code - base;
  return i >= 0 && i < static_cast<int>(names.size()) && names[i] == name;
}

void offer(Character& p, int code, engine::SceneObject* ob) {
  p.triggerItemObj = nullptr;
  p.pickupItem = code;
  p.pickupItemObj = ob;
  p.pickupBuy = nullptr;
}

void clearOffer(Character& p) {
  p.pickupItem = item_catalogue::kNone;
  p.pickupItemObj = nullptr;
  p.pickupMed = nullptr;
  p.pickupBuy = nullptr;
}

}  // namespace

void itemGetter::onStart() {
  timer = kExamineEvery;
  if (auto director = engine::find("Main")) main = director->getComponent<Main>();
}

void itemGetter::onTriggerStay(engine::Collider& other) {
  Character* player = Main::personAt(people::player);
  if (!player) return;
  timer -= engine::Time::physicsStep();
  if (timer > 0) return;
  timer = kExamineEvery;
  examine(other.object(), *player);
}

bool itemGetter::isCarried(const engine::SceneObject& ob, const Character& player) const {
  if (player.holdItem.get() == &ob || player.holdItem2.get() == &ob) return true;
  return main && std::any_of(main->inventory.begin(), main->inventory.end(),
                             [&](const engine::Ref<engine::SceneObject>& slot) { return slot.get() == &ob; });
}

bool itemGetter::isTrigger(const std::string& name) const { return indexOf(triggers, name) >= 0; }

void itemGetter::examine(engine::SceneObject& ob, Character& player) {
  if (isCarried(ob, player)) return;
  const std::string& name = ob.name();
  const bool toy = ob.tag() == tags::toy;

  if (name == kShopItemName) {
    offer(player, item_catalogue::kShopItem, &ob);
    player.pickupMed = nullptr;
    player.pickupBuy = ob.getComponent<buy>();
    return;
  }
  // What hangs in the player's own hierarchy is the player's: head-worn things from the weapon list, and
  // what is stacked on the tray in the hand, which is nothing on a counter.
  const bool onPlayer = ob.transform().isChildOf(player.transform());
  if (const int i = toy || onPlayer ? -1 : indexOf(foods, name); i >= 0) {
    offer(player, i, &ob);
    if (name == "medicine" && !player.pickupMed) player.pickupMed = ob.getComponent<Medicine>();
    return;
  }
  if (const int i = toy || onPlayer ? -1 : indexOf(weapons, name); i >= 0) {
    offer(player, item_catalogue::kWeaponBase + i, &ob);
    player.pickupMed = nullptr;
    return;
  }
  if (const int i = onPlayer ? -1 : indexOf(items, name); i >= 0) {
    offer(player, item_catalogue::kObjectBase + i, &ob);
    player.pickupMed = nullptr;
    if (name == "Chair" && !player.pickupChair) player.pickupChair = ob.getComponent<chair>();
    return;
  }
  if (isTrigger(name)) {
    clearOffer(player);
    player.triggerItemObj = &ob;
    if (name == "gravel" && !player.sunaObj) player.sunaObj = ob.getComponent<suna>();
    return;
  }
  if (name == kAnimalName) {
    clearOffer(player);
    player.triggerItemObj = &ob;
    player.animal = ob.getComponent<::animal>();
  }
}

void itemGetter::onTriggerExit(engine::Collider& other) {
  Character* player = Main::personAt(people::player);
  if (!player) return;
  Character& p = *player;
  const std::string& name = other.object().name();
  if (name == kShopItemName) {
    clearOffer(p);
    p.triggerItemObj = nullptr;
    return;
  }
  if (offeredAs(foods, 0, p.pickupItem, name)) {
    p.pickupItem = item_catalogue::kNone;
    p.pickupItemObj = nullptr;
    p.pickupMed = nullptr;
    return;
  }
  if (offeredAs(weapons, item_catalogue::kWeaponBase, p.pickupItem, name) ||
      offeredAs(items, item_catalogue::kObjectBase, p.pickupItem, name) || isTrigger(name)) {
    clearOffer(p);
    p.pickupChair = nullptr;
    p.sunaObj = nullptr;
    p.triggerItemObj = nullptr;
    return;
  }
  if (name == kAnimalName) {
    clearOffer(p);
    p.triggerItemObj = nullptr;
    p.animal = nullptr;
  }
}
