// Least bodies of operations another engineer is building now.
#include "engine/anim/animator.h"
#include "game/director/main.h"
#include "game/person/character.h"

void Character::AimWeaponOff() {
  if (main) main->isGunUse = false;
  if (anim) {
    anim->setBool("Aim", false);
    anim->setBool("AimP", false);
  }
}
