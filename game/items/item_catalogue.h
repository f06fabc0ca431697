#pragma once
// The item catalogue: every object a person can carry, use, sit on or buy, by its exact object name.
// An item code is a food's index (0..55), 100 + a weapon's index, 200 + an object's index, or -1.
#include <string>
#include <vector>

namespace item_catalogue {

constexpr int kNone = -1;
constexpr int kWeaponBase = 100;
constexpr int kObjectBase = 200;
constexpr int kShopItem = 200;  // an object named "item" with goods for sale

const std::vector<std::string>& foods();
const std::vector<std::string>& weapons();
const std::vector<std::string>& items();
// Zones the player acts in (dig, go down to the basement, empty a tray); they have no code.
const std::vector<std::string>& triggers();

}  // namespace item_catalogue
