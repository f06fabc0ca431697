// Weapons that are swung at someone rather than aimed.
#include <array>
#include <string_view>

#include "game/person/character.h"

namespace {
constexpr std::array<std::string_view, 15> kSwingWeapons = {"Flail",  "Halberd", "Bat",         "Bat2",     "TeddyBear",
                                                            "Shovel", "Knife",   "tacticKnife", "Sword",    "chair",
                                                            "Axe",    "katana",  "Claymore",    "trashbox", "notepc"};
}  // namespace

bool Character::isSwingWeapon() {
  if (!holdItem) return false;
  for (std::string_view weapon : kSwingWeapons)
    if (holdItem->name() == weapon) return true;
  return false;
}
