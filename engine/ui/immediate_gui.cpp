/*
 * Keeps one process-wide list of buttons that is rebuilt on each pass. beginGuiPass empties it and
 * notes where the left button went down; each button call then tests the mouse against its
 * rectangle, appends a record and returns its answer. drawImmediateGui later paints the records in
 * call order. beginGuiPass has to run before the button calls, because they compare against the
 * press position it stores.
 */
#include "engine/ui/immediate_gui.h"

#include <imgui.h>

#include "engine/input/input.h"
#include "engine/render/fonts.h"

namespace engine::ui {
namespace {

constexpr float kCaptionPixels = 14;

struct Pass {
  std::vector<GuiDrawn> drawn;
  // Survives passes and the release, until the next press overwrites it; a click is decided in the
  // pass where the button goes up and still needs it.
  float pressX = -1, pressY = -1;  // where the left button last went down, in panel pixels
};
Pass& pass() {
  static Pass p;
  return p;
}

struct Pointer {
  float x, y;
};
Pointer mouse() {
  const Vec2 m = Input::mousePosition();
  // Input counts y from the bottom, the panel from the top: on a screen 720 high, y 700 becomes
  // 20.
  return {m.x, Input::screenSize().y - m.y};
}

bool pressedOver(const GuiRect& r) { return r.contains(pass().pressX, pass().pressY); }

void record(const GuiRect& r, std::string_view caption, bool held) {
  pass().drawn.push_back({r, std::string(caption), held});
}

}  // namespace

void beginGuiPass() {
  Pass& p = pass();
  p.drawn.clear();
  if (Input::mouseButtonDown(0)) {
    const Pointer m = mouse();
    p.pressX = m.x;
    p.pressY = m.y;
  }
}

bool guiButton(const GuiRect& rect, std::string_view caption) {
  const Pointer m = mouse();
  const bool over = rect.contains(m.x, m.y);
  record(rect, caption, over && pressedOver(rect) && Input::mouseButton(0));
  return over && pressedOver(rect) && Input::mouseButtonUp(0);
}

bool guiRepeatButton(const GuiRect& rect, std::string_view caption) {
  const Pointer m = mouse();
  const bool held = rect.contains(m.x, m.y) && pressedOver(rect) && Input::mouseButton(0);
  record(rect, caption, held);
  return held;
}

const std::vector<GuiDrawn>& guiDrawn() { return pass().drawn; }

void drawImmediateGui(float screenHeight) {
  if (pass().drawn.empty() || !ImGui::GetCurrentContext()) return;
  ImDrawList& list = *ImGui::GetForegroundDrawList();
  ImFont* font = render::Fonts::get(kCaptionPixels);
  // The panel is laid out on the screen Input reports; the overlay may be drawn at another size.
  const float k = Input::screenSize().y > 0 ? screenHeight / Input::screenSize().y : 1.0f;
  for (const auto& b : pass().drawn) {
    // With the screen reported as 720 high and the overlay 1440, k is 2, so a button at x 10 with
    // width 100 spans 20 to 220.
    const ImVec2 lo{b.rect.x * k, b.rect.y * k}, hi{(b.rect.x + b.rect.width) * k, (b.rect.y + b.rect.height) * k};
    list.AddRectFilled(lo, hi, b.held ? IM_COL32(90, 90, 110, 230) : IM_COL32(60, 60, 70, 210), 3);
    const ImVec2 size = font->CalcTextSizeA(kCaptionPixels, hi.x - lo.x, 0, b.caption.c_str());
    list.AddText(font, kCaptionPixels, {(lo.x + hi.x - size.x) * 0.5f, (lo.y + hi.y - size.y) * 0.5f},
                 IM_COL32(240, 240, 240, 255), b.caption.c_str());
  }
}

}  // namespace engine::ui
