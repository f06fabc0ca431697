// The held item used up, and a picked-up item taken into the right hand. A dynamite stick taken up is
// made live for the detonator.
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"

void Character::itemDelete() {
  if (!holdItem) return;
  engine::destroy(holdItem.get());
  holdItem = {};
  isItemHave = -1;
}

void Character::itemPickup() {
  if (holdItem && holdItem->name() == "Dynamite" && main) {
    for (size_t i = 0; i < main->dynamites.size() && i < main->dynamiteState.size(); ++i)
      if (main->dynamites[i] && main->dynamites[i] == holdItem) main->dynamiteState[i] = true;
    main->useDynamite = true;
  }
  itemEquipRightHand(holdItem.get());
}
