#pragma once
// The immediate-mode button panel: behaviours draw buttons from their onGui hook, which the frame
// loop calls once a frame right after the canvas has taken the frame's pointers, and a button call
// answers at once whether it was clicked. Buttons go on top of the canvas when the frame is drawn.
// Rectangles are screen pixels from the top-left corner, y downwards, as a panel is laid out.
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

struct GuiRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool contains(float px, float py) const { return px >= x && px <= x + width && py >= y && py <= y + height; }
};

// True on the pass in which the mouse's left button is let go over the button, having gone down over
// it.
bool guiButton(const GuiRect& rect, std::string_view caption);
// True on every pass while the left button, which went down over the button, is held over it.
bool guiRepeatButton(const GuiRect& rect, std::string_view caption);

struct GuiDrawn {
  GuiRect rect;
  std::string caption;
  bool held = false;
};
// The buttons of this frame's pass.
const std::vector<GuiDrawn>& guiDrawn();

// Engine-internal: the frame loop starts each pass; the canvas drawer draws what the pass made.
void beginGuiPass();
void drawImmediateGui(float screenHeight);

}  // namespace engine::ui
