/*
 * Holds the shaders by name for the whole run; no entry is removed or replaced, so the pointers
 * handed out stay valid.
 */
#include "engine/render/shader.h"

#include <map>
#include <memory>

namespace engine::render {
namespace {
std::map<std::string, std::unique_ptr<Shader>, std::less<>>& table() {
  static std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;
  return shaders;
}
}  // namespace

Shader* Shaders::create(std::string_view name) {
  // A new name gets a null slot, filled on the next line.
  auto& slot = table()[std::string(name)];
  if (!slot) slot = std::make_unique<Shader>(std::string(name));
  return slot.get();
}

Shader* Shaders::find(std::string_view name) {
  auto it = table().find(name);
  return it == table().end() ? nullptr : it->second.get();
}

}  // namespace engine::render
