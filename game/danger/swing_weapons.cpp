// Weapons that are swung at someone rather than aimed.
#include "game/danger/swing_weapons.h"

#include <array>

#include "game/person/character.h"

namespace {
// Names are compared whole and case-sensitively, so "Bat" does not cover "Bat2", nor "Knife"
// "tacticKnife"; each needs its own entry.
constexpr std::array<std::string_view, 15> kSwingWeapons = {"Flail",  "Halberd", "Bat",         "Bat2",     "TeddyBear",
                                                            "Shovel", "Knife",   "tacticKnife", "Sword",    "chair",
                                                            "Axe",    "katana",  "Claymore",    "trashbox", "notepc"};
}  // namespace

bool isSwingWeaponName(std::string_view name) {
  for (std::string_view weapon : kSwingWeapons)
    if (name == weapon) return true;
  return false;
}

// The null test comes first, so a person with empty hands gives false without a name being read.
bool Character::isSwingWeapon() { return holdItem && isSwingWeaponName(holdItem->name()); }
