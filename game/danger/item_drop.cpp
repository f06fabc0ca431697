// Letting go of the held item at once: it falls where the hand was, armed.
#include "game/items/item_release.h"
#include "game/person/character.h"

void Character::ItemDrop() {
  if (!holdItem) return;
  releaseHeldItem(*holdItem);
  if (no == playerNo && isAimWeapon()) AimWeaponOff();
  holdItem = {};
  isItemHave = -1;
}
