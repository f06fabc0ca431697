#include "engine/render/material.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine::render {
namespace {
std::map<std::string, std::unique_ptr<Material>, std::less<>>& table() {
  static std::map<std::string, std::unique_ptr<Material>, std::less<>> materials;
  return materials;
}
}  // namespace

void Material::setFloat(std::string_view name, float value) {
  auto it = floats_.find(name);
  if (it == floats_.end()) floats_.emplace(std::string(name), value);
  else
    it->second = value;
}

float Material::getFloat(std::string_view name, float fallback) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? fallback : it->second;
}

Vec4 Material::drawnColour() const {
  if (!shader_ || !shader_->covers()) return colour_;
  // Clamped so that the mix stays between the two colours: red 0.2 under a cover of 1.0 at amount
  // 0.5 gives 0.6, and an amount of 1.5 counts as 1.
  const float amount = std::clamp(getFloat(shader_->coverAmount()), 0.0f, 1.0f);
  const Vec4 covered = glm::mix(colour_, shader_->coverColour(), amount);
  return Vec4(Vec3(covered), colour_.a);  // a cover changes the hue, never how see-through it is
}

void Material::setColor(std::string_view name, const Vec4& value) {
  auto it = colours_.find(name);
  if (it == colours_.end()) colours_.emplace(std::string(name), value);
  else
    it->second = value;
}

Vec4 Material::getColor(std::string_view name, const Vec4& fallback) const {
  auto it = colours_.find(name);
  return it == colours_.end() ? fallback : it->second;
}

Material* Materials::create(std::string_view name, const Vec4& colour) {
  auto& slot = table()[std::string(name)];
  // Only the base colour is reset; named floats and colours set earlier stay.
  if (slot) slot->setColour(colour);
  else
    slot = std::make_unique<Material>(std::string(name), colour);
  return slot.get();
}

Material* Materials::find(std::string_view name) {
  auto it = table().find(name);
  return it == table().end() ? nullptr : it->second.get();
}

Material* Materials::get(std::string_view name) {
  if (Material* m = find(name)) return m;
  log::once("material:" + std::string(name), "render: no material named '" + std::string(name) + "'");
  // One shared magenta object, so a caller that changes it changes it for every missing name.
  static Material missing("Missing", Vec4(1, 0, 1, 1));
  return &missing;
}

Material* Materials::clone(const Material& source, std::string_view newName) {
  // An existing material of that name is overwritten in place: renderers may hold it.
  auto& slot = table()[std::string(newName)];
  if (!slot) slot = std::make_unique<Material>(std::string(newName));
  if (slot.get() != &source) *slot = source;
  // The assignment above also copied the source's name, which would no longer match the table key.
  slot->name_ = std::string(newName);
  return slot.get();
}

Material* Materials::fallback() {
  static Material grey("Default", Vec4(0.8f, 0.8f, 0.8f, 1));
  return &grey;
}

// Destroys the table's materials, so pointers from create(), find() and clone() dangle afterwards;
// the two static ones remain.
void Materials::clear() { table().clear(); }

}  // namespace engine::render
