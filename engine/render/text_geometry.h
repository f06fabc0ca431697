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

// A box on the viewport in pixels from its top-left corner, y down.
struct TextBox {
  Vec2 min{0}, max{0};
  bool overlaps(const TextBox& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
};

// Appends each text's backing box, outline and glyphs. Texts never cover one another or the boxes
// kept clear (the screen's own status lines): where two would overlap the nearer is drawn and the
// farther waits until there is room. Gives the boxes drawn, nearest first.
std::vector<TextBox> appendWorldTexts(const std::vector<WorldText*>& texts, const Camera& camera,
                                      const PixelRect& viewport, const Mat4& viewProjection,
                                      const std::vector<TextBox>& keptClear, std::vector<TextVertex>& out);

}  // namespace engine::render
