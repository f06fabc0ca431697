#pragma once
// The names by which shots, rockets and the zone sensor know what they touched: the roots of people's
// bodies, the player's body models, and the things a shot flies through.
#include <initializer_list>
#include <string_view>

namespace shot_names {

inline bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  for (std::string_view n : names)
    if (n == name) return true;
  return false;
}

// Roots of the computer-driven people's bodies.
inline bool isComputerPerson(std::string_view name) { return isOneOf(name, {"npc", "Vuruzu", "Naoko"}); }
// The player's five body models.
inline bool isPlayerBody(std::string_view name) {
  return isOneOf(name, {"f02_h_zizade", "f05_h_satomi", "m01_h_satosi", "p_Naoko", "p_Vuruzu"});
}
inline bool isPerson(std::string_view name) { return isComputerPerson(name) || isPlayerBody(name); }

// The nets by the courts; every shot passes them.
inline bool isNet(std::string_view name) { return isOneOf(name, {"Ami", "Ami2", "Ami3"}); }
// The pool's and the sea's zones.
inline bool isWaterZone(std::string_view name) {
  return isOneOf(name, {"swimCollider", "waterCollider", "poolInTrigger", "poolNavMesh"});
}
inline bool isTimeBomb(std::string_view name) { return isOneOf(name, {"TimeBomb", "BigTimeBomb"}); }
inline bool isMine(std::string_view name) { return isOneOf(name, {"Mine", "BigMine"}); }
inline bool isWindow(std::string_view name) { return isOneOf(name, {"win", "bigWin"}); }
inline bool isCar(std::string_view name) { return isOneOf(name, {"Car", "Car2"}); }

}  // namespace shot_names
