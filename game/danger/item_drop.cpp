// Letting go of the held item at once: it falls where the hand was, armed; and putting an aimed gun down.
#include "engine/anim/animator.h"
#include "game/director/main.h"
#include "game/items/item_release.h"
#include "game/person/character.h"

void Character::ItemDrop() {
  if (!holdItem) return;
  releaseHeldItem(*holdItem);
  if (no == playerNo && isAimWeapon()) AimWeaponOff();
  holdItem = {};
  isItemHave = -1;
}

void Character::gunDrop() {
  if (!isAimWeapon()) return;
  if (main) playSound(main->se22);
  startRoutine(ItemDrop(0));
  if (anim) {
    anim->setBool("Aim", false);
    anim->setBool("AimP", false);
  }
}
