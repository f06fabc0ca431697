// What a person carries on its back comes into its hand when the hand is free.
#include "game/person/character.h"

void Character::ItemInventryToHand() {
  if (holdItem || !holdItem2) return;
  holdItem = holdItem2;
  isItemHave = isItemHave2;
  itemEquipRightHand(holdItem.get());
  holdItem2 = {};
  isItemHave2 = -1;
}
