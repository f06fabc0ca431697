#pragma once
// Packing several textures into one, so meshes that used them can share one material.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine::render {

struct PackedTextures {
  TexturePtr atlas;
  // Where each source lies in the atlas, in texture units: (x, y, width, height), y counted the way
  // texture coordinates count rows. An empty source gets an empty rectangle.
  std::vector<Vec4> rects;
};

// Lays the sources out in rows, `padding` pixels apart, in the smallest power-of-two square that
// holds them; when not even maxSize holds them, every source is halved until they fit.
PackedTextures packTextures(const std::vector<TexturePtr>& sources, int padding, int maxSize);

}  // namespace engine::render
