#pragma once
// Touch receivers: turn the canvas's pointer events on their own area into press, release and drag
// events for the on-screen sticks. TouchEventHandler takes the left side, TouchEventHandlerR the right.
#include <map>

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer.h"
#include "game/player/touch_event.h"
#include "game/player/touch_side.h"

class TouchEventHandler : public engine::Behaviour {
 public:
  TouchEventHandler() = default;

  bool IsPressing() const { return _isPressing; }
  bool IsDragging() const { return _isDragging; }
  bool IsPinching() const { return _isPinching; }

  TouchEvent<bool> onPress;  // true on press, false on release
  TouchEvent<> onBeginPress;
  TouchEvent<> onEndPress;
  TouchEvent<engine::Vec2> onDrag;  // the pointer's movement since its last event
  TouchEvent<engine::Vec3> onDragIn3D;
  TouchEvent<> onBeginDrag;
  TouchEvent<> onEndDrag;
  TouchEvent<float> onPinch;
  TouchEvent<> onBeginPinch;
  TouchEvent<> onEndPinch;

  // Subscribes to the canvas's pointer events on this object.
  void onCreate() override;

  void OnPointerDown(const engine::ui::PointerEvent& e);
  void OnPointerUp(const engine::ui::PointerEvent& e);
  void OnBeginDrag(const engine::ui::PointerEvent& e);
  void OnEndDrag(const engine::ui::PointerEvent& e);
  void OnDrag(const engine::ui::PointerEvent& e);

  bool isTouchOk() const { return ::isTouchOk(side_); }
  engine::Vec3 GetTapWorldPoint() const;
  void OnDragInWorldPoint();
  void OnPinch();

 protected:
  explicit TouchEventHandler(TouchSide side) : side_(side) {}

 private:
  TouchSide side_ = TouchSide::Left;
  bool _isPressing = false;
  bool _isDragging = false;
  bool _isPinching = false;
  engine::Vec3 _beforeTapWorldPoint{0};
  float _beforeDistanceOfPinch = 0;
  std::map<int, engine::ui::PointerEvent> _draggingDataDict;
};

class TouchEventHandlerR : public TouchEventHandler {
 public:
  TouchEventHandlerR() : TouchEventHandler(TouchSide::RightReceiver) {}
};

// The point the main camera shows at a screen pixel (origin bottom-left) and `depth` metres ahead.
engine::Vec3 screenToWorldPoint(engine::Vec3 screen);
