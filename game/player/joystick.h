#pragma once
// The on-screen sticks. A stick appears where a finger lands on its side, its knob follows the drag
// within `_radius`, and it publishes the knob's offset as `_position` (length at most 1). Joystick is
// the left stick (walking, driving), JoystickR the right one (looking, aiming).
#include <string>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/player/touch_side.h"

class TouchEventHandler;

class Joystick : public engine::Behaviour {
 public:
  Joystick() = default;

  inline static const std::string STICK_NAME = "Stick";

  engine::Ref<engine::SceneObject> _cursor;
  engine::Ref<TouchEventHandler> touchEventHandler;
  engine::Ref<engine::SceneObject> _stick;
  float _radius = 100;

  engine::Vec2 Position() const { return _position; }
  void _stickPosition(engine::Vec2 p);

  bool IsInitialized() const { return initialized_; }
  // Takes or makes the knob, hides the cursor and listens to the receiver; once.
  void InitIfNeeded();
  bool isTouchOk() const { return ::isTouchOk(side_); }
  // The current touch in this stick's own rectangle, z = 0.
  engine::Vec3 GetTouchPointInWorld() const;

  void OnBeginPress();
  void OnEndPress();
  void OnEndDrag();
  void OnDrag(engine::Vec2 delta);

  void onStart() override;

 protected:
  explicit Joystick(TouchSide side) : side_(side) {}

 private:
  void placeAtTouch(engine::SceneObject& o) const;

  TouchSide side_ = TouchSide::Left;
  engine::Vec2 _position{0, 0};
  bool initialized_ = false;
};

class JoystickR : public Joystick {
 public:
  JoystickR() : Joystick(TouchSide::RightStick) {}
};
