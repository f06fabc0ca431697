#pragma once
// A mesh renderer bound to a list of bones, with blend-shape weights. Our bodies are posed by moving
// their parts, so the mesh is drawn at its own object as any mesh renderer draws; the bone list and
// the weights are what faces and mesh tools set and read.
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace engine::render {

class SkinnedMeshRenderer : public MeshRenderer {
 public:
  using MeshRenderer::MeshRenderer;

  // An entry may be empty: a bone the mesh names that was not found.
  const std::vector<Ref<SceneObject>>& bones() const { return bones_; }
  void setBones(std::vector<Ref<SceneObject>> bones) { bones_ = std::move(bones); }

  // How many shapes the mesh has; a new count starts every weight at 0.
  int blendShapeCount() const { return static_cast<int>(weights_.size()); }
  void setBlendShapeCount(int count);
  // Weights run 0..100. A shape the mesh does not have reads 0; setting one is logged once and ignored.
  float blendShapeWeight(int index) const;
  void setBlendShapeWeight(int index, float weight);

 private:
  std::vector<Ref<SceneObject>> bones_;
  std::vector<float> weights_;
};

}  // namespace engine::render
