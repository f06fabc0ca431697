// Weapons that aim: the guns a person points before firing, and the helicopter's cannon.
#include <array>
#include <string_view>

#include "game/person/character.h"

namespace {
constexpr int kHelicopter = 4;
constexpr std::array<std::string_view, 9> kAimedGuns = {"Mk98", "flamegun", "Pistol",  "Revolver",      "UZI",
                                                         "Ak-47", "Shotgun",  "M4_Rifle", "RocketLauncher"};
}  // namespace

bool Character::isAimWeapon() {
  if (isMobile && mobileNo == kHelicopter) return true;
  if (!holdItem) return false;
  for (std::string_view gun : kAimedGuns)
    if (holdItem->name() == gun) return true;
  return false;
}
