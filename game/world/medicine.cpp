/*
 * Looks up a medicine's display name by number in a two-language table and gives it to the bottle
 * at start.
 */
#include "game/world/medicine.h"

#include <array>

#include "game/director/main.h"

namespace {

struct MedicineName {
  const char* japanese;
  const char* english;
};

// The row index is the medicine number, so reordering rows renames bottles: 0 is Poison, 9 is
// Petrified.
constexpr std::array<MedicineName, 10> kNames = {{
    {"毒薬", "Poison"},
    {"蘇生薬", "Survive liquid"},
    {"睡眠薬", "Sleeping liquid"},
    {"ゾンビ薬", "Zombie liquid"},
    {"利尿薬", "Diuretic"},
    {"抗ゾンビ薬", "AntiZombie liquid"},
    {"空腹薬", "Hungry"},
    {"HP回復薬", "HP Recovery"},
    {"冷凍薬", "Frozen"},
    {"石化薬", "Petrified"},
}};
constexpr MedicineName kUnknown{"不明の薬", "Unknown liquid"};

}  // namespace

std::string Medicine::nameOf(int no, bool english) {
  const MedicineName& n = no >= 0 && no < static_cast<int>(kNames.size()) ? kNames[no] : kUnknown;
  return english ? n.english : n.japanese;
}

void Medicine::onStart() {
  empty = false;
  name = nameOf(no, Main::English);
}
