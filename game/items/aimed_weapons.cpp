// Weapons that aim: the guns a person points before firing, and the helicopter's cannon.
#include <array>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/vehicles.h"
#include "game/world/weapon.h"

namespace {
constexpr std::array<std::string_view, 9> kAimedGuns = {"Mk98",  "flamegun", "Pistol",   "Revolver",      "UZI",
                                                        "Ak-47", "Shotgun",  "M4_Rifle", "RocketLauncher"};
constexpr std::array<std::string_view, 4> kPistols = {"flamegun", "Pistol", "Revolver", "UZI"};
constexpr int kHelicopterRounds = 300, kHelicopterMagazines = 10;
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

namespace {
void showCrosshairs(Character& c, bool shown) {
  for (auto* mark : {c.crosshair.get(), c.crosshair2.get()})
    if (mark) mark->setEnabled(shown);
}
}  // namespace

// Entering gun aim: the director's gun mode, the muzzle and the rounds to count down. The helicopter's
// cannon has its own belt; a gun is held one-handed when it is a pistol. The caller makes sure a gun is
// held or the helicopter ridden.
void Character::AimWeaponOn() {
  if (main) main->isGunUse = true;
  if (isMobile && mobileNo == vehicle::helicopter) {
    gunfire = Mobile ? FindDeep(Mobile.get(), "gunFire") : nullptr;
    reload = kHelicopterRounds;
    magazine = kHelicopterMagazines;
  } else {
    if (anim) {
      const bool pistol = isPistol();
      anim->setBool("AimP", pistol);
      anim->setBool("Aim", !pistol);
    }
    gunfire = holdItem ? holdItem->child("gunFire") : nullptr;
    if (auto* gun = holdItem ? holdItem->getComponent<weapon>() : nullptr) {
      reload = gun->bullets;
      magazine = gun->magazine;
    }
  }
  showCrosshairs(*this, true);
}

// Leaving gun aim: the aiming pose, the aiming line, the crosshairs and the director's gun mode end.
void Character::AimWeaponOff() {
  if (main) main->isGunUse = false;
  if (anim) {
    anim->setBool("Aim", false);
    anim->setBool("AimP", false);
  }
  gunLine(engine::Vec3(0), engine::Vec3(0));
  showCrosshairs(*this, false);
}
