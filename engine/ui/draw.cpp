#include "engine/ui/draw.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>

#include "engine/core/log.h"
#include "engine/render/fonts.h"
#include "engine/render/render_world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_service.h"
#include "engine/ui/image.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/sprites.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/walk.h"

namespace engine::ui {
namespace {

// Text smaller than this many pixels would be a smear; it is skipped.
constexpr float kMinTextPixels = 2.0f;
constexpr float kFieldPaddingUnits = 6.0f;

ImU32 toColor(Vec4 c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

// A label's outline and the panel fitted behind its lines; alpha 0 draws none.
struct Legibility {
  Vec4 outline{0};
  float outlineWidth = 0;
  Vec4 backing{0};
  float padding = 0;
};

// Our screen has y up from the bottom; ImGui's goes down from the top. Text uses the baked font
// nearest above its pixel size, so captions stay sharp at every size.
class Painter {
 public:
  Painter(ImDrawList& list, float screenHeight) : list_(list), height_(screenHeight) {}

  ImVec2 topLeft(const ScreenRect& r) const { return {r.min.x, height_ - r.max.y}; }
  ImVec2 bottomRight(const ScreenRect& r) const { return {r.max.x, height_ - r.min.y}; }

  void clip(const ScreenRect& r) { list_.PushClipRect(topLeft(r), bottomRight(r), false); }
  void unclip() { list_.PopClipRect(); }

  void fill(const ScreenRect& r, Vec4 color) {
    if (r.size().x > 0 && r.size().y > 0 && color.a > 0)
      list_.AddRectFilled(topLeft(r), bottomRight(r), toColor(color));
  }

  void line(Vec2 a, Vec2 b, Vec4 color) { list_.AddLine({a.x, height_ - a.y}, {b.x, height_ - b.y}, toColor(color)); }

  float measure(std::string_view s, float pixels) const {
    return render::Fonts::get(pixels)->CalcTextSizeA(pixels, FLT_MAX, 0.0f, s.data(), s.data() + s.size()).x;
  }

  // How high the tallest glyph in the runs stands above the baseline, where a reader sees a letter's
  // size (a descender or a slash hanging below adds nothing); 0 while their glyphs are not baked yet.
  float tallestInk(const std::vector<TextRun>& runs) const {
    float tallest = 0;
    for (const auto& run : runs) {
      const ImFont* font = render::Fonts::get(run.style.size);
      const float scale = run.style.size / font->FontSize;
      const char* c = run.text.data();
      const char* end = c + run.text.size();
      while (c < end) {
        unsigned int code = 0;
        c += std::max(1, ImTextCharFromUtf8(&code, c, end));
        if (const ImFontGlyph* g = font->FindGlyphNoFallback(static_cast<ImWchar>(code)))
          tallest = std::max(tallest, (font->Ascent - g->Y0) * scale);
      }
    }
    return tallest;
  }

  // Runs whose sizes are canvas units, drawn at `unitPixels` pixels per unit; above 0,
  // `minGlyphHeight` (canvas units too) lets them shrink until they fit the rect while their tallest
  // glyph stands at least that high above the baseline. Gives the right end of the last line (for a caret).
  Vec2 text(std::vector<TextRun> runs, const ScreenRect& r, float unitPixels, HAlign h, VAlign v, bool wrap,
            const Legibility& legibility = {}, float minGlyphHeight = 0) {
    const MeasureText measured = [this](std::string_view s, float px) { return measure(s, px); };
    for (auto& run : runs) run.style.size *= unitPixels;
    if (const float tallest = minGlyphHeight > 0 ? tallestInk(runs) : 0; tallest > 0) {
      const float floor = std::min(1.0f, minGlyphHeight * unitPixels / tallest);
      const float scale = fittingScale(runs, wrap ? r.size() : Vec2(FLT_MAX, r.size().y), floor, measured);
      for (auto& run : runs) run.style.size *= scale;
    }
    const auto lines = layoutText(runs, wrap ? r.size().x : 0.0f, measured);
    float total = 0;
    for (const auto& l : lines) total += l.height;
    float top = r.max.y;
    if (v == VAlign::Middle) top -= (r.size().y - total) * 0.5f;
    if (v == VAlign::Bottom) top -= r.size().y - total;
    const auto lineLeft = [&](const TextLine& l) {
      if (h == HAlign::Center) return r.min.x + (r.size().x - l.width) * 0.5f;
      if (h == HAlign::Right) return r.min.x + r.size().x - l.width;
      return r.min.x;
    };
    if (legibility.backing.a > 0 && !lines.empty()) {
      float left = r.max.x, right = r.min.x;
      for (const auto& l : lines) {
        left = std::min(left, lineLeft(l));
        right = std::max(right, lineLeft(l) + l.width);
      }
      const float pad = legibility.padding * unitPixels;
      fill({{left - pad, top - total - pad}, {right + pad, top + pad}}, legibility.backing);
    }
    const float outline = legibility.outline.a > 0 ? legibility.outlineWidth * unitPixels : 0;
    Vec2 end{r.min.x, top};
    for (const auto& l : lines) {
      const float left = lineLeft(l);
      for (const auto& span : l.spans) {
        if (span.style.size < kMinTextPixels) continue;
        const ImVec2 at{left + span.x, height_ - top};
        ImFont* font = render::Fonts::get(span.style.size);
        const char* b = span.text.data();
        const char* e = b + span.text.size();
        const auto draw = [&](ImVec2 p, ImU32 colour) {
          list_.AddText(font, span.style.size, p, colour, b, e);
          // The fonts come in one weight: bold is the same glyphs again a pixel to the right.
          if (span.style.bold) list_.AddText(font, span.style.size, {p.x + 1, p.y}, colour, b, e);
        };
        if (outline > 0) {
          const ImU32 colour = toColor(legibility.outline);
          for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
              if (dx || dy) draw({at.x + dx * outline, at.y + dy * outline}, colour);
        }
        draw(at, toColor(span.style.color));
      }
      end = {left + l.width, top - l.height};
      top -= l.height;
    }
    return end;
  }

 private:
  ImDrawList& list_;
  float height_;
};

Vec4 faceColor(const SceneObject& o, const Image& image) {
  Vec4 c = image.color;
  if (!image.sprite.empty())
    if (auto tint = spriteTint(image.sprite)) c *= *tint;
  if (const auto* button = o.getComponent<Button>(); button && button->isActiveAndEnabled()) {
    if (!button->interactable) c = Vec4(Vec3(c) * 0.6f, c.a * 0.6f);
    else if (button->pressed())
      c = Vec4(Vec3(c) * 0.75f, c.a);
  }
  return c;
}

void drawField(Painter& p, const InputField& field, const ScreenRect& r, float unitPixels) {
  const bool empty = field.text().empty();
  const TextStyle style{empty ? field.placeholderColor : field.textColor, field.fontSize, false};
  std::vector<TextRun> runs;
  if (!empty || !field.placeholder().empty()) runs.push_back({empty ? field.placeholder() : field.text(), style});
  const float pad = kFieldPaddingUnits * unitPixels;
  const ScreenRect inner{r.min + Vec2(pad, 0), r.max - Vec2(pad, 0)};
  const Vec2 end = p.text(runs, inner, unitPixels, HAlign::Left, VAlign::Middle, false);
  if (field.isFocused()) {
    const float x = empty ? inner.min.x : end.x + 1;  // the caret after the last character
    const float half = field.fontSize * unitPixels * 0.5f;
    p.line({x, r.center().y - half}, {x, r.center().y + half}, field.textColor);
  }
}

bool keepsWorldTextsClear(const SceneObject& o) {
  for (auto* g : o.getComponents<Graphic>()) {
    if (!g->keepsWorldTextsClear || !g->enabled()) continue;
    const auto* text = dynamic_cast<const Text*>(g);
    if (!text || !text->text().empty()) return true;
  }
  return false;
}

void drawWidget(Painter& p, const WidgetVisit& v, render::RenderWorld* world) {
  const ScreenRect r = v.frame.screenRect();
  if (r.size().x <= 0 || r.size().y <= 0) return;  // scaled away, as the sticks hide themselves
  if (world && keepsWorldTextsClear(v.object)) world->textsKeptClear.push_back({r.min, r.max});
  const float unitPixels = v.frame.scale.y;
  p.clip(v.clip);
  for (auto* image : v.object.getComponents<Image>())
    if (image->enabled()) p.fill(r, faceColor(v.object, *image));
  if (auto* bar = v.object.getComponent<Scrollbar>(); bar && bar->enabled())
    p.fill(bar->handleRect(), bar->handleColor);
  if (auto* field = v.object.getComponent<InputField>(); field && field->enabled()) drawField(p, *field, r, unitPixels);
  for (auto* text : v.object.getComponents<Text>())
    if (text->enabled())
      p.text(text->runs(), r, unitPixels, text->hAlign, text->vAlign, text->wrap,
             {text->outlineColor, text->outlineWidth, text->backingColor, text->backingPadding}, text->minGlyphHeight);
  p.unclip();
}

}  // namespace

void drawCanvas(Scene& scene, float screenWidth, float screenHeight) {
  auto& service = scene.service<CanvasService>();
  service.setScreenSize({screenWidth, screenHeight});
  if (!ImGui::GetCurrentContext()) {
    log::once("ui.draw.noimgui", "canvas not drawn: there is no Dear ImGui context");
    return;
  }
  Painter painter(*ImGui::GetBackgroundDrawList(), screenHeight);
  render::RenderWorld* world = scene.findService<render::RenderWorld>();
  walkCanvases(scene, service.screenSize(), [&](const WidgetVisit& v) { drawWidget(painter, v, world); });
  drawImmediateGui(screenHeight);
}

}  // namespace engine::ui
