// Letting go of the item on the torso at once, armed like a dropped hand item.
#include "game/items/item_release.h"
#include "game/person/character.h"

void Character::ItemDrop2() {
  if (!holdItem2) return;
  releaseHeldItem(*holdItem2);
  holdItem2 = {};
  isItemHave2 = -1;
}
