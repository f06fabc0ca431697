#pragma once
// Helpers the canvas windows are authored with. Widgets are placed by their top-left corner in
// canvas units from the parent's top-left corner (y downwards), on a 1280 x 720 reference screen.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"

namespace scene::canvas {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec4;

struct Cell {
  float x, y, w, h;
};

// The smallest size of a text a player must read: its Chinese glyphs stand 14 pixels high on a
// 1024 x 576 screen (a font's size spans its whole line, the glyphs about 0.6 of it). Latin capitals
// and digits alone stand lower and need kReadableLatin.
inline constexpr float kReadable = 28;
inline constexpr float kReadableLatin = 36;
// How high the glyphs of a text that may shrink stand above the baseline at the least, in canvas units:
// 14 pixels at 1024 x 576 and one more, as the soft edges of a glyph read as less.
inline constexpr float kReadableGlyph = 15.0f * 720 / 576;

// Colours of the windows' faces.
inline constexpr Vec4 kPanel{0.95f, 0.93f, 0.90f, 0.92f};
inline constexpr Vec4 kButton{0.82f, 0.86f, 0.95f, 1.0f};
inline constexpr Vec4 kStart{0.98f, 0.78f, 0.55f, 1.0f};
inline constexpr Vec4 kPad{0.3f, 0.3f, 0.35f, 0.45f};

// A window: a direct child of the canvas filling the screen, with no face of its own (touches pass
// through where it has no widget).
SceneObject* window(engine::Scene& scene, std::string name, SceneObject* canvas);
// A coloured rectangle.
SceneObject* panel(engine::Scene& scene, std::string name, SceneObject* parent, Cell at, Vec4 colour = kPanel);
// A button with its caption in a child "Text"; an empty caption is left to the game to write.
SceneObject* button(engine::Scene& scene, std::string name, SceneObject* parent, Cell at, std::string_view caption,
                    Vec4 colour = kButton);
engine::ui::Text* label(engine::Scene& scene, std::string name, SceneObject* parent, Cell at, std::string_view text,
                        float fontSize = kReadable, engine::ui::HAlign align = engine::ui::HAlign::Left);
SceneObject* field(engine::Scene& scene, std::string name, SceneObject* parent, Cell at, std::string_view placeholder);
// A vertical scroll view named "ScrollView" whose "Content" (returned) is contentHeight tall.
SceneObject* scrollList(engine::Scene& scene, SceneObject* parent, Cell at, float contentHeight);

// Numbered buttons "Button<n>" in rows of `columns` cells from `first`, each cell `step` apart.
struct Numbered {
  int n;
  std::string_view caption;
};
void buttonGrid(engine::Scene& scene, SceneObject* parent, const std::vector<Numbered>& buttons, Cell first,
                int columns, Vec2 step, Vec4 colour = kButton);

}  // namespace scene::canvas
