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
}  // namespace

bool Character::isAimWeapon() {
  if (isMobile && mobileNo == vehicle::helicopter) return true;
  if (!holdItem) return false;
  for (std::string_view gun : kAimedGuns)
    if (holdItem->name() == gun) return true;
  return false;
}

// Leaving gun aim: the aiming pose and the director's gun mode end.
void Character::AimWeaponOff() {
  if (main) main->isGunUse = false;
  if (anim) {
    anim->setBool("Aim", false);
    anim->setBool("AimP", false);
  }
}
