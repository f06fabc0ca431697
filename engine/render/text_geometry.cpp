#include "engine/render/text_geometry.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/render/fonts.h"
#include "engine/render/world_text.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace engine::render {
namespace {
constexpr float kSpeckPixels = 2;  // smaller than this is a speck, not a text
// A text is tested this much nearer the camera than its anchor, so the body a tag or balloon floats
// over does not cut into it (seen from behind, a head reaches about this far in front of a tag
// hung before the face), while a wall in front of that body still hides it.
constexpr float kDepthLead = 0.5f;
// The eight directions the outline copies of the glyphs are shifted in.
constexpr float kOutlineDirections[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

// One text as it lands on the viewport: pixels from its top-left corner, y down, as the font lays out.
struct Placed {
  const WorldText* text;
  float distance;
  float pixels;
  Vec2 anchor;  // the text's centre
  float depth;  // normalised device depth of the tested point
  Vec2 topLeft{0};
  Vec2 extent{0};
  TextBox box;  // all it covers: the glyphs with their outline and backing
};

class QuadWriter {
 public:
  QuadWriter(const PixelRect& viewport, float depth, std::vector<TextVertex>& out)
      : width_(static_cast<float>(viewport.width)),
        height_(static_cast<float>(viewport.height)),
        depth_(depth),
        out_(out) {}

  void quad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, const Vec4& colour) {
    const TextVertex a{at(min.x, min.y), uvMin, colour}, b{at(max.x, min.y), Vec2(uvMax.x, uvMin.y), colour},
        c{at(max.x, max.y), uvMax, colour}, d{at(min.x, max.y), Vec2(uvMin.x, uvMax.y), colour};
    out_.insert(out_.end(), {a, b, c, a, c, d});
  }

 private:
  Vec3 at(float x, float y) const { return Vec3(x / width_ * 2 - 1, 1 - y / height_ * 2, depth_); }

  float width_, height_, depth_;
  std::vector<TextVertex>& out_;
};

void appendGlyphs(QuadWriter& writer, const ImFont& font, float pixels, const std::string& text, Vec2 topLeft,
                  const Vec4& colour) {
  const float scale = pixels / font.FontSize;
  Vec2 pen = topLeft;
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    unsigned int c = 0;
    const int used = ImTextCharFromUtf8(&c, p, end);
    if (used <= 0) break;
    p += used;
    if (c == '\n') {
      pen = Vec2(topLeft.x, pen.y + pixels);
      continue;
    }
    if (c == '\r') continue;
    const ImFontGlyph* glyph = font.FindGlyph(static_cast<ImWchar>(c));
    if (!glyph) continue;
    if (glyph->Visible)
      writer.quad(pen + Vec2(glyph->X0, glyph->Y0) * scale, pen + Vec2(glyph->X1, glyph->Y1) * scale,
                  Vec2(glyph->U0, glyph->V0), Vec2(glyph->U1, glyph->V1), colour);
    pen.x += glyph->AdvanceX * scale;
  }
}

// Where the text's lines land and what they cover; false without a font to measure them.
bool measure(Placed& placed) {
  ImFont* font = Fonts::get(placed.pixels);
  if (!font || !font->ContainerAtlas) return false;
  const WorldText& text = *placed.text;
  const ImVec2 size = font->CalcTextSizeA(placed.pixels, FLT_MAX, 0, text.text().c_str());
  placed.extent = Vec2(size.x, size.y);
  // Whole pixels keep the glyphs as sharp as they were baked.
  placed.topLeft = glm::round(placed.anchor - placed.extent * 0.5f);
  float margin = text.outline().a > 0 ? text.outlineWidth() : 0;
  if (text.backing().a > 0) margin = std::max(margin, text.backingPadding());
  placed.box = {placed.topLeft - Vec2(margin), placed.topLeft + placed.extent + Vec2(margin)};
  return true;
}

void appendText(const Placed& placed, const PixelRect& viewport, std::vector<TextVertex>& out) {
  ImFont* font = Fonts::get(placed.pixels);
  if (!font || !font->ContainerAtlas) return;
  const WorldText& text = *placed.text;
  const Vec2 topLeft = placed.topLeft, extent = placed.extent;
  QuadWriter writer(viewport, placed.depth, out);
  const ImVec2 white = font->ContainerAtlas->TexUvWhitePixel;
  if (text.backing().a > 0) {
    const Vec2 pad(text.backingPadding());
    writer.quad(topLeft - pad, topLeft + extent + pad, Vec2(white.x, white.y), Vec2(white.x, white.y), text.backing());
  }
  if (text.outline().a > 0 && text.outlineWidth() > 0)
    for (const auto& d : kOutlineDirections)
      appendGlyphs(writer, *font, placed.pixels, text.text(), topLeft + Vec2(d[0], d[1]) * text.outlineWidth(),
                   text.outline());
  appendGlyphs(writer, *font, placed.pixels, text.text(), topLeft, text.colour());
}
}  // namespace

std::vector<TextBox> appendWorldTexts(const std::vector<WorldText*>& texts, const Camera& camera,
                                      const PixelRect& viewport, const Mat4& viewProjection,
                                      const std::vector<TextBox>& keptClear, std::vector<TextVertex>& out) {
  std::vector<TextBox> drawn;
  if (viewport.width <= 0 || viewport.height <= 0) return drawn;
  const float pixelsPerMetreAtOne =
      static_cast<float>(viewport.height) / (2 * std::tan(camera.fieldOfView() * 0.5f * kDeg2Rad));
  const Vec3 eye = camera.transform().position();
  const Vec3 forward = camera.transform().forward();
  std::vector<Placed> placed;
  for (const WorldText* text : texts) {
    if (text->text().empty() || !text->isActiveAndEnabled()) continue;
    if (!(camera.cullingMask() & (1u << (text->object().layer() & 31)))) continue;
    const Vec3 anchor = text->transform().position();
    const float ahead = glm::dot(anchor - eye, forward);
    if (ahead <= camera.nearClip() || ahead > camera.farClip()) continue;
    const float distance = engine::distance(anchor, eye);
    if (text->maxDistance() > 0 && distance > text->maxDistance()) continue;
    const float pixels = std::clamp(text->size() * pixelsPerMetreAtOne / ahead, text->minPixels(), text->maxPixels());
    if (pixels < kSpeckPixels) continue;

    const Vec4 clip = viewProjection * Vec4(anchor, 1);
    const Vec2 ndc = Vec2(clip) / clip.w;
    // The tested point stays in front of the near plane however close the text is.
    const float lead = std::min(kDepthLead, (ahead - camera.nearClip()) * 0.5f) * distance / ahead;
    const Vec4 tested = viewProjection * Vec4(anchor + (eye - anchor) / distance * lead, 1);
    const Vec2 pixel((ndc.x * 0.5f + 0.5f) * viewport.width, (0.5f - ndc.y * 0.5f) * viewport.height);
    Placed p{text, distance, pixels, pixel + Vec2(text->screenOffset().x, -text->screenOffset().y), tested.z / tested.w,
             Vec2(0), Vec2(0), TextBox{}};
    placed.push_back(p);
  }
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& a, const Placed& b) { return a.distance < b.distance; });
  std::vector<const Placed*> shown;
  const auto clashes = [](const TextBox& box, const std::vector<TextBox>& boxes) {
    return std::any_of(boxes.begin(), boxes.end(), [&](const TextBox& b) { return box.overlaps(b); });
  };
  for (Placed& p : placed) {
    if (!measure(p) || clashes(p.box, keptClear) || clashes(p.box, drawn)) continue;
    drawn.push_back(p.box);
    shown.push_back(&p);
  }
  // Farthest first, so that where a depth test lets two meet the nearer one is on top.
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) appendText(**it, viewport, out);
  return drawn;
}

}  // namespace engine::render
