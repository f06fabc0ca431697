/*
 * Settles which mesh and materials a renderer is drawn with, from its variants, its slots and an
 * optional main renderer. Slot 0 lives in the current variant, while the later slots are shared by
 * all variants. Attaching enters the renderer in the scene's RenderWorld and detaching takes it
 * out.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/log.h"
#include "engine/render/render_world.h"

namespace engine::render {

MeshRenderer::MeshRenderer(MeshPtr mesh, Material* material) {
  variants_[0].mesh = std::move(mesh);
  variants_[0].material = material;
}

std::vector<Material*> MeshRenderer::sharedMaterials() const {
  std::vector<Material*> slots{material()};
  slots.insert(slots.end(), laterSlots_.begin(), laterSlots_.end());
  return slots;
}

void MeshRenderer::setSharedMaterials(const std::vector<Material*>& materials) {
  // An empty list changes nothing, as slot 0 has to come from its first entry.
  if (materials.empty()) return;
  setMaterial(materials.front());
  laterSlots_.assign(materials.begin() + 1, materials.end());
}

int MeshRenderer::addVariant(std::string_view name, MeshPtr mesh, Material* material, std::vector<int> partSlots) {
  int index = variantIndex(name);
  if (index < 0) {
    variants_.push_back({std::string(name), nullptr, nullptr, {}});
    index = variantCount() - 1;
  }
  variants_[index].mesh = std::move(mesh);
  variants_[index].material = material;
  variants_[index].partSlots = std::move(partSlots);
  return index;
}

int MeshRenderer::variantIndex(std::string_view name) const {
  for (int i = 0; i < variantCount(); ++i)
    if (variants_[i].name == name) return i;
  return -1;
}

void MeshRenderer::setVariant(int index) {
  if (index < 0 || index >= variantCount()) {
    log::once("variant:" + name(), "render: '" + name() + "' has no mesh variant " + std::to_string(index));
    return;
  }
  current_ = index;
}

// Carries slot 0 across by writing it into the new variant, which loses the material that variant
// held. An index out of range leaves everything as it was.
void MeshRenderer::setMeshVariant(int index) {
  Material* slot0 = material();
  setVariant(index);
  setMaterial(slot0);
}

Material* MeshRenderer::partMaterial(int part) const {
  if (part < 0) return nullptr;
  const std::vector<int>& slots = variants_[current_].partSlots;
  // With partSlots {1, 0}, part 0 takes laterSlots_[0], part 1 the variant's material, and part 2,
  // beyond the list, laterSlots_[1].
  const size_t slot = part < static_cast<int>(slots.size()) ? slots[part] : part;
  if (slot == 0) return material();
  return slot - 1 < laterSlots_.size() ? laterSlots_[slot - 1] : nullptr;
}

Material* MeshRenderer::drawnMaterial() const {
  if (const MeshRenderer* main = main_.get(); main && part_ >= 0)
    if (Material* m = main->partMaterial(part_)) return m;
  return material();
}

Material* MeshRenderer::subMeshMaterial(int k) const {
  // A mesh of one part skips the slots, so the main renderer's material can apply.
  const bool severalParts = mesh() && mesh()->subMeshes().size() > 1;
  if (severalParts)
    if (Material* m = partMaterial(k)) return m;
  return drawnMaterial();
}

bool MeshRenderer::drawn() const {
  if (!isActiveAndEnabled()) return false;
  const MeshRenderer* main = main_.get();
  return !main || main->isActiveAndEnabled();
}

void MeshRenderer::attached() { scene().service<RenderWorld>().renderers.add(this); }
void MeshRenderer::detached() {
  if (auto* world = scene().findService<RenderWorld>()) world->renderers.remove(this);
}

}  // namespace engine::render
