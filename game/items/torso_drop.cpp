// Letting go of the item on the torso at once, armed like a dropped hand item. A mask worn there hid
// the player's name, so the name tag is rebuilt.
#include "game/items/item_release.h"
#include "game/person/character.h"

void Character::ItemDrop2() {
  if (!holdItem2) return;
  releaseHeldItem(*holdItem2);
  holdItem2 = {};
  isItemHave2 = -1;
  UpdateStatusName();
}
