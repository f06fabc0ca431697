// Telling hats and cat ears apart by name, for the player's control and the talk window.
#include <algorithm>
#include <string>

#include "game/director/main.h"

bool Main::isHat(const std::string& name) const { return hatNo(name) > 0; }

int Main::hatNo(const std::string& name) const {
  const auto it = std::find(hats.begin(), hats.end(), name);
  return it == hats.end() ? 0 : static_cast<int>(it - hats.begin()) + 1;
}

bool Main::isNekoMimi(const std::string& name) { return nekoMimiNo(name) > 0; }

int Main::nekoMimiNo(const std::string& name) {
  if (name == "Neko01") return 1;
  if (name == "Neko02") return 2;
  if (name == "Neko03") return 3;
  return 0;
}
