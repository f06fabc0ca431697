// Moving an item between the hand and the torso. The item codes stay as they are: the callers keep them.
// The slots change before the item is put on, so a mask moved either way leaves the name tag right.
#include "game/person/character.h"

void Character::ItemHandToInventry() {
  if (holdItem && holdItem2) ItemDrop2();
  if (!holdItem || holdItem2) return;
  holdItem2 = holdItem;
  holdItem = {};
  itemEquipTorso(holdItem2.get());
}

void Character::ItemInventryToHand() {
  if (holdItem || !holdItem2) return;
  holdItem = holdItem2;
  holdItem2 = {};
  itemEquipRightHand(holdItem.get());
}
