/*
 * Turns the touch on this stick's side into a knob offset that other code polls through
 * Position(). InitIfNeeded finds or builds the knob and subscribes to the touch receiver; from
 * then on press, drag and release events drive everything. Press and drag pass through the
 * isTouchOk check, while a release is handled regardless, so the stick returns to rest.
 */
#include "game/player/joystick.h"

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "game/player/touch_event_handler.h"
#include "game/player/ui_place.h"

using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kCursorShown = 0.5f;
constexpr Vec2 kKnobSize{90, 90};
constexpr engine::Vec4 kKnobColour{1, 1, 1, 0.6f};
}  // namespace

void Joystick::onStart() { InitIfNeeded(); }

void Joystick::InitIfNeeded() {
  if (initialized_) return;
  initialized_ = true;
  if (!_stick)
    if (engine::Transform* knob = object().transform().find(STICK_NAME)) _stick = &knob->object();
  if (!_stick) {
    _stick = scene().create(STICK_NAME, &object());
    _stick->transform().setLocalRotation(engine::kIdentity);
    auto* rect = _stick->addComponent<engine::ui::UiRect>();
    rect->sizeDelta = kKnobSize;
    setUiLocalPosition(*_stick, Vec2(0));
    _stick->addComponent<engine::ui::Image>()->color = kKnobColour;
  }
  // The knob must not catch the finger that drags it.
  for (auto* g : _stick->getComponents<engine::ui::Graphic>()) g->raycastTarget = false;
  if (_cursor) setUiScale(*_cursor, 0);
  // The flag is already set by now, so a receiver assigned after this call is not listened to.
  if (!touchEventHandler) return;
  touchEventHandler->onBeginPress.add([this] { OnBeginPress(); });
  touchEventHandler->onEndPress.add([this] { OnEndPress(); });
  touchEventHandler->onEndDrag.add([this] { OnEndDrag(); });
  touchEventHandler->onDrag.add([this](Vec2 d) { OnDrag(d); });
}

void Joystick::_stickPosition(Vec2 p) {
  if (!_stick) return;
  setUiLocalPosition(*_stick, p);
  const Vec2 knob = uiLocalPosition(*_stick);
  // With a radius of 100, a knob at (50, 0) publishes (0.5, 0); the radius must not be zero.
  _position = knob / _radius;
}

Vec3 Joystick::GetTouchPointInWorld() const {
  const auto* rect = object().getComponent<engine::ui::UiRect>();
  const Vec2 touch = currentTouch(side_);
  return Vec3(rect ? rect->screenToLocal(touch) : touch, 0);
}

void Joystick::placeAtTouch(engine::SceneObject& o) const {
  const Vec3 p = GetTouchPointInWorld();
  setUiLocalPosition(o, Vec2(p.x, p.y));
}

void Joystick::OnBeginPress() {
  if (!isTouchOk()) return;
  // The touch is measured in the stick's own rectangle, so the stick is shown and brought to its
  // origin before it is placed; its previous place would otherwise shift the result.
  setUiScale(object(), 1);
  setUiLocalPosition(object(), Vec2(0));
  placeAtTouch(object());
  if (_cursor) {
    setUiScale(*_cursor, kCursorShown);
    setUiLocalPosition(*_cursor, Vec2(0));
    placeAtTouch(*_cursor);
  }
  _stickPosition(Vec2(0));
}

// The delta is ignored: the knob is set from the touch's absolute place, so no error builds up
// over a long drag.
void Joystick::OnDrag(Vec2) {
  if (!isTouchOk()) return;
  const Vec3 touch = GetTouchPointInWorld();
  Vec2 knob(touch.x, touch.y);
  if (_cursor) setUiLocalPosition(*_cursor, knob);
  // Only the knob is held to the circle, the cursor stays under the finger. A touch at (120, 160)
  // is 200 away, so radius 100 halves it to (60, 80).
  if (const float d = engine::length(touch); d > _radius) knob *= _radius / d;
  _stickPosition(knob);
}

void Joystick::OnEndPress() { OnEndDrag(); }

// Runs for both the end of a press and the end of a drag; a second run just sets the same values
// again.
void Joystick::OnEndDrag() {
  _stickPosition(Vec2(0));
  if (_cursor) setUiScale(*_cursor, 0);
  setUiScale(object(), 0);
}
