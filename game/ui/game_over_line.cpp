#include "game/ui/game_over_line.h"

#include "engine/scene/object.h"
#include "engine/ui/rect.h"

namespace game_over_line {
namespace {
constexpr float kFontSize = 56;  // twice the play screen's prompt lines
const engine::Vec2 kSize{1000, 300};  // canvas units: three lines of the large font
const engine::Vec4 kBacking{0.03f, 0.03f, 0.06f, 0.8f};
const engine::Vec4 kColour{1, 1, 1, 1};
constexpr float kPadding = 24;
}  // namespace

void showLarge(engine::ui::Text& line) {
  line.fontSize = kFontSize;
  line.hAlign = engine::ui::HAlign::Center;
  line.vAlign = engine::ui::VAlign::Middle;
  line.color = kColour;
  line.backingColor = kBacking;
  line.backingPadding = kPadding;
  if (auto* rect = line.object().getComponent<engine::ui::UiRect>()) {
    rect->pivot = {0.5f, 0.5f};
    rect->place({0.5f, 0.5f}, {0, 0}, kSize);
  }
}

}  // namespace game_over_line
