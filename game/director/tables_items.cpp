// Item object names, searched by name to give item codes and hat numbers.
#include "game/director/tables.h"

namespace director_tables {

// Each table is a function-local static: it is built on the first call, and later calls return a
// reference to the same vector, so a caller may keep that reference while the program runs. Since
// the entries are looked up as text, spelling and letter case are part of the data.
const std::vector<std::string>& foods() {
  static const std::vector<std::string> names = {
      "Cola",   "water_bottle", "Cake", "Donuts",   "Hambuger", "HamEgg",   "IceCream", "Milk",
      "Waffle", "conserv",      "fish", "Cauldron", "Pumpkin",  "medicine", "bag",
  };
  return names;
}

const std::vector<std::string>& weapons() {
  static const std::vector<std::string> names = {
      "Sword",    "chair",    "Knife",   "Axe",      "Bat",         "tacticKnife",    "katana",
      "M4_Rifle", "Pistol",   "Broom",   "Rock",     "Neko01",      "Neko02",         "lowball",
      "Lighter",  "Mine",     "BigMine", "TimeBomb", "BigTimeBomb", "RocketLauncher", "trashbox",
      "syringe",  "Anbumask", "shield",  "cart",     "notepc",
  };
  return names;
}

const std::vector<std::string>& items() {
  // "Chair" here and "chair" in weapons() are different strings, because std::string compares
  // letter case. "vaulting horse" has to keep its space.
  static const std::vector<std::string> names = {"vaulting horse", "item", "Chair"};
  return names;
}

const std::vector<std::string>& hats() {
  // Inserting a hat in the middle moves the index of every later one: "Hat" is at 7 and "Rin_hat"
  // at 14 only because of the rows before them.
  static const std::vector<std::string> names = {
      "ArmyHat", "CapHat", "CowboyHat", "EarFlapsHat", "WinterHat", "PoliceCap", "XmasHat", "Hat",
      "Hat2",    "Hat3",   "Tsuyu_hat", "crown",       "hairpin",   "SunHat",    "Rin_hat",
  };
  return names;
}

}  // namespace director_tables
