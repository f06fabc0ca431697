// Item codes from the director's short lists. They agree with the catalogue's codes except for "bag",
// which is 14 here, and "trashbox", which the catalogue does not know.
#include <algorithm>

#include "game/director/main.h"
#include "game/items/item_catalogue.h"

int Main::getItemNo(const std::string& name) const {
  const std::pair<const std::vector<std::string>*, int> lists[] = {
      {&foods, 0}, {&weapons, item_catalogue::kWeaponBase}, {&items, item_catalogue::kObjectBase}};
  for (const auto& [names, base] : lists) {
    const auto it = std::find(names->begin(), names->end(), name);
    if (it != names->end()) return base + static_cast<int>(it - names->begin());
  }
  return item_catalogue::kNone;
}
