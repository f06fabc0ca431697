#pragma once
// The atlas tool: three seconds after it starts it packs the face, hair, skin and cloth textures into
// one, gives it to one material and moves every listed mesh's texture coordinates onto its part.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine::render {
class Material;
class SkinnedMeshRenderer;
}  // namespace engine::render

class atlas : public engine::Behaviour {
 public:
  static constexpr int kAtlasSize = 2048;
  static constexpr int kPadding = 2;
  static constexpr float kDelay = 3;
  using Meshes = std::vector<engine::Ref<engine::render::SkinnedMeshRenderer>>;

  // Set in the scene.
  engine::render::TexturePtr FaceTex, HairTex, SkinTex, ClothTex;
  engine::render::Material* AtlasMaterial = nullptr;
  Meshes FaceMeshs, HairMeshs, SkinMeshs, ClothMeshs;

  engine::render::TexturePtr AtlasTex;
  std::vector<engine::Vec4> Rects;  // x, y, width, height in texture units

  void onStart() override;
  engine::Routine pack();
  void ApplyUVAndMaterial(const Meshes& meshes, const engine::Vec4& rect, engine::render::Material* material);
};
