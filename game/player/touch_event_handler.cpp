/*
 * Passes the canvas's pointer events on as press, drag and world-space drag events for one side of
 * the screen. Press, release and drag first ask isTouchOk, which tests the touch the side follows
 * now, not the event's own position. Flags change before the matching event is raised, so handlers
 * read the new state.
 */
#include "game/player/touch_event_handler.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect.h"

using engine::Vec2;
using engine::Vec3;
using engine::ui::PointerEvent;

void TouchEventHandler::onCreate() {
  auto* events = object().addComponent<engine::ui::PointerEvents>();
  events->onDown.add([this](const PointerEvent& e) { OnPointerDown(e); });
  events->onUp.add([this](const PointerEvent& e) { OnPointerUp(e); });
  events->onBeginDrag.add([this](const PointerEvent& e) { OnBeginDrag(e); });
  events->onDrag.add([this](const PointerEvent& e) { OnDrag(e); });
  events->onEndDrag.add([this](const PointerEvent& e) { OnEndDrag(e); });
}

void TouchEventHandler::OnPointerDown(const PointerEvent&) {
  if (!isTouchOk()) return;
  _isPressing = true;
  onBeginPress.raise();
  onPress.raise(true);
}

void TouchEventHandler::OnPointerUp(const PointerEvent&) {
  if (!isTouchOk()) return;
  _isPressing = false;
  onEndPress.raise();
  onPress.raise(false);
  if (_isPinching && _draggingDataDict.size() <= 1) {
    _isPinching = false;
    onEndPinch.raise();
  }
}

void TouchEventHandler::OnBeginDrag(const PointerEvent& e) {
  if (!isTouchOk()) return;
  // A second finger joining a running drag keeps the reference point, so the next world-space step
  // still counts from the last one.
  if (!_isDragging) _beforeTapWorldPoint = GetTapWorldPoint();
  _isDragging = true;
  onBeginDrag.raise();
  _draggingDataDict[e.pointerId] = e;
}

void TouchEventHandler::OnDrag(const PointerEvent& e) {
  if (!isTouchOk()) return;
  // A drag whose start was refused on the other side begins here once the finger crosses over;
  // this event's own movement is not reported.
  if (!_isDragging) {
    OnBeginDrag(e);
    return;
  }
  _draggingDataDict[e.pointerId] = e;
  onDrag.raise(e.delta);
  OnDragInWorldPoint();
}

// Taken from either side, so a finger that wandered across the line still lets go of its stick.
void TouchEventHandler::OnEndDrag(const PointerEvent& e) {
  _isDragging = false;
  onEndDrag.raise();
  _draggingDataDict.erase(e.pointerId);
}

Vec3 TouchEventHandler::GetTapWorldPoint() const {
  const auto* rect = object().getComponent<engine::ui::UiRect>();
  const Vec2 local = rect ? rect->screenToLocal(currentTouch(side_)) : currentTouch(side_);
  auto* camera = engine::render::Camera::main();
  // With an unrotated camera at z = -10 the depth is 10, which puts the point on the plane z = 0.
  const float cameraZ = camera ? camera->transform().position().z : 0;
  return screenToWorldPoint(Vec3(local.x, local.y, -cameraZ));
}

void TouchEventHandler::OnDragInWorldPoint() {
  const Vec3 w = GetTapWorldPoint();
  onDragIn3D.raise(w - _beforeTapWorldPoint);
  // Moving the reference makes the next onDragIn3D a step, not the distance from the start.
  _beforeTapWorldPoint = w;
}

void TouchEventHandler::OnPinch() {
  Vec2 p[2]{Vec2(0), Vec2(0)};
  int i = 0;
  for (auto it = _draggingDataDict.begin(); it != _draggingDataDict.end() && i < 2; ++it) p[i++] = it->second.position;
  const float d = engine::length(Vec3(p[0] - p[1], 0));
  if (_isPinching) {
    onPinch.raise(d - _beforeDistanceOfPinch);
  } else {
    _isPinching = true;
    onBeginPinch.raise();
  }
  _beforeDistanceOfPinch = d;
}

Vec3 screenToWorldPoint(Vec3 screen) {
  auto* camera = engine::render::Camera::main();
  if (!camera) return Vec3(screen.x, screen.y, screen.z);
  const engine::render::PixelRect vp = camera->pixelRect();
  if (vp.width <= 0 || vp.height <= 0) return camera->transform().position();
  const float aspect = static_cast<float>(vp.width) / static_cast<float>(vp.height);
  // In a viewport 800 wide starting at 0, x = 600 gives 600 / 800 * 2 - 1 = 0.5.
  const float ndcX = (screen.x - vp.x) / vp.width * 2 - 1;
  const float ndcY = (screen.y - vp.y) / vp.height * 2 - 1;
  const float tanHalf = std::tan(camera->fieldOfView() * 0.5f * engine::kDeg2Rad);
  // With z at 1, scaling by screen.z sets the depth along the camera's forward axis, not the ray's
  // length.
  const Vec3 ahead(ndcX * tanHalf * aspect, ndcY * tanHalf, 1);
  return camera->transform().position() + camera->transform().rotation() * (ahead * screen.z);
}
