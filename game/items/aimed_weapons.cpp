// Weapons that aim: the guns a person points before firing, and the helicopter's cannon.
#include <array>
#include <string_view>

#include "engine/anim/animator.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/vehicles.h"

namespace {
constexpr std::array<std::string_view, 9> kAimedGuns = {"Mk98",  "flamegun", "Pistol",   "Revolver",      "UZI",
                                                        "Ak-47", "Shotgun",  "M4_Rifle", "RocketLauncher"};
constexpr std::array<std::string_view, 4> kPistols = {"flamegun", "Pistol", "Revolver", "UZI"};
}  // namespace

bool Character::isAimWeapon() {
  if (isMobile && mobileNo == vehicle::helicopter) return true;
  if (!holdItem) return false;
  for (std::string_view gun : kAimedGuns)
    if (holdItem->name() == gun) return true;
  return false;
}

bool Character::isPistol() {
  if (!holdItem) return false;
  for (std::string_view gun : kPistols)
    if (holdItem->name() == gun) return true;
  return false;
}

// Entering gun aim: the director's gun mode and the pose, one-handed for a pistol. The caller makes
// sure a gun is held or the helicopter ridden.
void Character::AimWeaponOn() {
  if (main) main->isGunUse = true;
  if (isMobile && mobileNo == vehicle::helicopter) return;
  if (anim) {
    const bool pistol = isPistol();
    anim->setBool("AimP", pistol);
    anim->setBool("Aim", !pistol);
  }
}

// Leaving gun aim: the aiming pose and the director's gun mode end.
void Character::AimWeaponOff() {
  if (main) main->isGunUse = false;
  if (anim) {
    anim->setBool("Aim", false);
    anim->setBool("AimP", false);
  }
}
