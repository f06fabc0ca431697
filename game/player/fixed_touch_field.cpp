#include "game/player/fixed_touch_field.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer_events.h"

using engine::Input;
using engine::ui::PointerEvent;

void FixedTouchField::onCreate() {
  auto* events = object().addComponent<engine::ui::PointerEvents>();
  events->onDown.add([this](const PointerEvent& e) {
    Pressed = true;
    PointerId = e.pointerId;
    PointerOld = e.position;
  });
  events->onUp.add([this](const PointerEvent&) { Pressed = false; });
}

void FixedTouchField::onFrame() {
  if (!Pressed) {
    TouchDist = engine::Vec2(0, 0);
    return;
  }
  // A pointer id that names no current touch (the mouse, a finger that left) reads the mouse.
  const engine::Vec2 p =
      PointerId >= 0 && PointerId < Input::touchCount() ? Input::touch(PointerId).position : Input::mousePosition();
  TouchDist = p - PointerOld;
  PointerOld = p;
}

// The static would otherwise carry a drag into the next scene.
void FixedTouchField::onDestroy() { TouchDist = engine::Vec2(0, 0); }
