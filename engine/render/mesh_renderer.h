#pragma once
// Draws a mesh with a material at its object's transform. A renderer can hold named mesh variants
// (levels of detail, costume swaps) and switch between them without touching the GPU.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine::render {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshPtr mesh, Material* material);

  // The current variant's mesh and material; a null material draws with Materials::fallback().
  const MeshPtr& mesh() const { return variants_[current_].mesh; }
  Material* material() const { return variants_[current_].material; }
  void setMesh(MeshPtr mesh) { variants_[current_].mesh = std::move(mesh); }
  void setMaterial(Material* material) { variants_[current_].material = material; }

  // Material slots as a model's parts list them: slot 0 is the current variant's material. A mesh of
  // several sub-meshes draws sub-mesh k with the slot its part k takes (see partMaterial).
  std::vector<Material*> sharedMaterials() const;
  void setSharedMaterials(const std::vector<Material*>& materials);

  // Variant 0 is the one made with the renderer, named "". Adding a name that exists replaces it.
  // `partSlots` says which material slot each part of the variant's model takes (part k takes slot
  // k where it says nothing), so two models may wear the same slots the other way round.
  int addVariant(std::string_view name, MeshPtr mesh, Material* material, std::vector<int> partSlots = {});
  int variantIndex(std::string_view name) const;  // -1 when missing
  int variantCount() const { return static_cast<int>(variants_.size()); }
  int variant() const { return current_; }
  // An index out of range logs once and keeps the current variant.
  void setVariant(int index);
  // The same, but only the mesh and its parts change: every material slot stays as it was.
  void setMeshVariant(int index);
  // The material of part k of the current variant's model; null where that slot is empty.
  Material* partMaterial(int part) const;

  // A model drawn by several renderers hides as one: a part is drawn only while the model's main
  // renderer is enabled and active, so switching that one off takes the whole model away.
  // With a part number, this renderer is that part of the model and wears the main renderer's
  // material for it (its own where the main one has none).
  void drawWith(MeshRenderer* main, int part = -1) {
    main_ = main;
    part_ = part;
  }
  // Enabled and active, and so is the main renderer it is drawn with.
  bool drawn() const;
  // What it is drawn with: the main renderer's material for its part, else its own.
  Material* drawnMaterial() const;
  // What sub-mesh k of its mesh is drawn with: the slot part k takes when the mesh has several, else
  // (or where that slot is empty) drawnMaterial().
  Material* subMeshMaterial(int k) const;

  // Whether a camera drew this renderer in the last rendered frame.
  bool wasVisible() const { return wasVisible_; }

  void attached() override;
  void detached() override;

 private:
  struct Variant {
    std::string name;
    MeshPtr mesh;
    Material* material = nullptr;
    std::vector<int> partSlots;
  };
  std::vector<Variant> variants_{Variant{}};
  std::vector<Material*> laterSlots_;
  int current_ = 0;
  Ref<MeshRenderer> main_;
  int part_ = -1;
  bool wasVisible_ = false;
  friend class FrameRenderer;
};

}  // namespace engine::render
