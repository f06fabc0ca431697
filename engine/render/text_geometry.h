#pragma once
// Engine-internal: the world texts one camera shows, as textured quads on the font atlas, placed in
// screen pixels and tested at the depth of their anchor point.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/camera.h"

namespace engine::render {

class WorldText;

struct TextVertex {
  Vec3 position;  // normalised device coordinates of the camera's viewport
  Vec2 uv;        // on the font atlas
  Vec4 colour;
};

// Appends each text's backing box, outline and glyphs, farthest text first so that nearer ones draw
// over it.
void appendWorldTexts(const std::vector<WorldText*>& texts, const Camera& camera, const PixelRect& viewport,
                      const Mat4& viewProjection, std::vector<TextVertex>& out);

}  // namespace engine::render
