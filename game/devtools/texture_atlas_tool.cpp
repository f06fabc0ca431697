/*
 * Packs four textures into one after a delay, then remaps the meshes that used them and gives them
 * the shared material. Texture order and mesh list order must agree, because each list takes the
 * rectangle of the same index.
 */
#include "game/devtools/texture_atlas_tool.h"

#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture_atlas.h"

void atlas::onStart() { startRoutine(pack()); }

engine::Routine atlas::pack() {
  // Gives AtlasTex a zero-filled texture, four bytes a pixel, until the packed one replaces it.
  AtlasTex = std::make_shared<engine::render::Texture>(
      kAtlasSize, kAtlasSize, std::vector<uint8_t>(static_cast<size_t>(kAtlasSize) * kAtlasSize * 4));
  co_await engine::waitSeconds(kDelay);
  auto packed = engine::render::packTextures({FaceTex, HairTex, SkinTex, ClothTex}, kPadding, kAtlasSize);
  AtlasTex = packed.atlas;
  Rects = packed.rects;
  if (AtlasMaterial) AtlasMaterial->setTexture(AtlasTex);
  const Meshes* lists[] = {&FaceMeshs, &HairMeshs, &SkinMeshs, &ClothMeshs};
  for (size_t i = 0; i < 4; ++i) ApplyUVAndMaterial(*lists[i], Rects[i], AtlasMaterial);
}

void atlas::ApplyUVAndMaterial(const Meshes& meshes, const engine::Vec4& rect, engine::render::Material* material) {
  for (const auto& m : meshes) {
    if (!m || !m->mesh()) continue;
    const engine::render::Mesh& shared = *m->mesh();
    std::vector<engine::Vec2> uvs = shared.uvs();
    // Scale, then offset: with rect (0.5, 0, 0.5, 0.5), uv (0.5, 1) becomes (0.75, 0.5).
    for (auto& uv : uvs) uv = engine::Vec2(uv.x * rect.z + rect.x, uv.y * rect.w + rect.y);
    // A copy of its own, so meshes sharing the old one keep their coordinates.
    m->setMesh(engine::render::makeMesh(shared.name(), shared.positions(), shared.normals(), shared.indices(), uvs));
    m->setMaterial(material);
  }
}
