#pragma once
// Weapons that are swung at someone rather than aimed, by item name.
#include <string_view>

bool isSwingWeaponName(std::string_view name);
