// School bags: every student but the player carries one on the back from the start of play.
#include "game/items/bags.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/object_names.h"
#include "game/person/character.h"

namespace {

// The two bag templates sit at these entries of the director's item templates.
constexpr size_t kBagItem = 1, kOtherBagItem = 2;

}  // namespace

void carryOnTheBack(Character& person, const engine::Ref<engine::SceneObject>& bag) {
  person.itemEquipTorso(bag.get());
  person.isItemHave2 = kBagOnTheBack;
  person.holdItem2 = bag;
}

void Main::giveSchoolBag(int n) {
  Character* c = personAt(n);
  if (!c) return;
  if (gameItems.size() <= kOtherBagItem || gameItems[kBagItem].empty() || gameItems[kOtherBagItem].empty()) {
    engine::log::once("schoolBags", "StartSpawns: the director has no school bag templates (items 1 and 2)");
    return;
  }
  // Four bags in five are the first kind.
  const bool first = engine::Random::range(0, 10000) <= 7999;
  auto bag = engine::Templates::create(gameItems[first ? kBagItem : kOtherBagItem]);
  if (!bag) return;
  removeCloneSuffix(bag.get());
  if (!c->playerTorso) c->setupNPC(n, true);
  carryOnTheBack(*c, bag);
  c->myBag = bag;
}
