/*
 * Splits the screen by a vertical line and picks the pointer each side follows.
 */
#include "game/player/touch_side.h"

#include "engine/input/input.h"

bool onTouchSide(TouchSide side, engine::Vec2 point) {
  // On a screen 1000 pixels wide the line is at x = 400.
  const float line = kTouchSplit * engine::Input::screenSize().x;
  switch (side) {
    case TouchSide::Left: return point.x < line;
    case TouchSide::RightStick: return point.x > line;
    case TouchSide::RightReceiver: return point.x >= line;
  }
  return false;
}

engine::Vec2 currentTouch(TouchSide side) {
  using engine::Input;
  engine::Vec2 point = Input::mousePosition();
  if (Input::touchCount() >= 2) {
    // When neither touch lies on the side, the mouse position stays.
    for (int i = 0; i < 2; ++i)
      if (const engine::Vec2 p = Input::touch(i).position; onTouchSide(side, p)) point = p;
  }
  return point;
}
