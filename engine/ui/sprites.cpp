/*
 * Keeps one table of tints for the whole program, shared by the three functions.
 */
#include "engine/ui/sprites.h"

#include <map>

#include "engine/core/log.h"

namespace engine::ui {
namespace {
// Built on first use, so it is ready however early a sprite is defined; std::less<> lets find take
// a string_view without a copy.
std::map<std::string, Vec4, std::less<>>& table() {
  static std::map<std::string, Vec4, std::less<>> sprites;
  return sprites;
}
}  // namespace

// Defining a name again replaces its tint.
void defineSprite(std::string name, Vec4 tint) { table()[std::move(name)] = tint; }

std::optional<Vec4> spriteTint(std::string_view name) {
  auto it = table().find(name);
  if (it != table().end()) return it->second;
  log::once("ui.sprite." + std::string(name), "sprite not defined: '" + std::string(name) + "', drawn in plain colour");
  return std::nullopt;
}

void clearSprites() { table().clear(); }

}  // namespace engine::ui
