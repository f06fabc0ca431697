#include "engine/ui/canvas_service.h"

#include <string>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/device_pointers.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/walk.h"

namespace engine::ui {
namespace {

bool takes(const SceneObject& o, PointerKind kind) {
  for (auto* h : o.getComponents<PointerHandler>())
    if (h->isActiveAndEnabled() && h->handles(kind)) return true;
  return false;
}

// The nearest object at or above the one hit with a handler of this kind.
SceneObject* targetFor(SceneObject* hit, PointerKind kind) {
  for (SceneObject* o = hit; o; o = o->parent())
    if (takes(*o, kind)) return o;
  return nullptr;
}

}  // namespace

void CanvasService::setScreenSize(Vec2 size) {
  if (size.x > 0 && size.y > 0) screenSize_ = size;
}

void CanvasService::inputStep() {
  // Injected events first, then the device's: a test's click lands on this frame's layout.
  std::vector<PointerSample> queued;
  queued.swap(injected_);
  for (const auto& s : queued) apply(s);
  for (const auto& s : devicePointers()) apply(s);
  keyboardStep();
  wheelStep();
}

void CanvasService::keyboardStep() {
  InputField* field = focused_.get();
  if (!field) return;
  if (!Input::textInput().empty()) field->type(Input::textInput());
  if (Input::pressed("backspace")) field->backspace();
  if (Input::pressed("return")) field->endEdit();
}

void CanvasService::wheelStep() {
  const float steps = Input::axis("Mouse ScrollWheel") / Input::kScrollAxisPerStep;
  if (steps == 0) return;
  for (SceneObject* o = hitTest(scene_, screenSize_, Input::mousePosition()); o; o = o->parent())
    if (auto* view = o->getComponent<ScrollView>(); view && view->isActiveAndEnabled()) {
      // Wheel up shows what is above: the content moves down.
      view->scrollBy(Vec2(0, -steps * kWheelStepPixels));
      return;
    }
}

void CanvasService::apply(const PointerSample& s) {
  switch (s.phase) {
    case PointerPhase::Began: press(s.id, s.position); break;
    case PointerPhase::Moved: move(s.id, s.position); break;
    case PointerPhase::Ended: release(s.id, s.position); break;
    case PointerPhase::Canceled: release(s.id, s.position, true); break;
    case PointerPhase::Stationary: break;
  }
}

void CanvasService::deliver(const Ref<SceneObject>& target, PointerKind kind, const PointerEvent& event) {
  // An earlier listener may have hidden or destroyed the target, or one of its handlers.
  if (!target || !target->activeInHierarchy()) return;
  for (auto* h : target->getComponents<PointerHandler>())
    if (h->isActiveAndEnabled() && h->handles(kind)) h->handle(kind, event);
}

void CanvasService::press(int id, Vec2 position) {
  if (pointers_.count(id)) {
    log::warn("pointer " + std::to_string(id) + " pressed again without a release; releasing it first");
    release(id, pointers_[id].position);
  }
  SceneObject* hit = hitTest(scene_, screenSize_, position);
  const Ref<SceneObject> downTarget = targetFor(hit, PointerKind::Down);
  Pointer p;
  p.position = p.pressPosition = position;
  p.upTarget = targetFor(hit, PointerKind::Up);
  p.clickTarget = targetFor(hit, PointerKind::Click);
  p.dragTarget = targetFor(hit, PointerKind::BeginDrag);
  pointers_[id] = p;

  // A press anywhere but on a text field ends the edit of the focused one.
  if (!downTarget || !downTarget->getComponent<InputField>()) setFocus(nullptr);
  deliver(downTarget, PointerKind::Down, {position, Vec2(0, 0), id});
}

void CanvasService::move(int id, Vec2 position) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;  // hovering: nothing is pressed
  Pointer& p = it->second;
  const Vec2 delta = position - p.position;
  if (delta == Vec2(0, 0)) return;
  p.position = position;
  const PointerEvent event{position, delta, id};
  if (!p.dragging) {
    if (!p.dragTarget || glm::length(position - p.pressPosition) < kDragThresholdPixels) return;
    p.dragging = true;
    // Dragging something else (the list a button sits in) lets go of the pressed widget.
    if (p.clickTarget != p.dragTarget) p.clickTarget.reset();
    if (p.upTarget && p.upTarget != p.dragTarget) {
      const Ref<SceneObject> up = p.upTarget;
      p.upTarget.reset();
      deliver(up, PointerKind::Up, {position, Vec2(0, 0), id});
    }
    deliver(p.dragTarget, PointerKind::BeginDrag, event);
  }
  // Listeners cannot end this pointer meanwhile: events made by code wait for the next input step.
  deliver(p.dragTarget, PointerKind::Drag, event);
}

void CanvasService::release(int id, Vec2 position, bool canceled) {
  if (!pointers_.count(id)) {
    log::warn("pointer " + std::to_string(id) + " released without a press; ignored");
    return;
  }
  move(id, position);  // the release's own movement is the drag's last step
  const Pointer p = pointers_[id];
  pointers_.erase(id);

  const PointerEvent event{position, Vec2(0, 0), id};
  deliver(p.upTarget, PointerKind::Up, event);
  SceneObject* hit = hitTest(scene_, screenSize_, position);
  if (!canceled && p.clickTarget && targetFor(hit, PointerKind::Click) == p.clickTarget.get())
    deliver(p.clickTarget, PointerKind::Click, event);
  if (p.dragging) deliver(p.dragTarget, PointerKind::EndDrag, event);
}

void CanvasService::setFocus(InputField* field) {
  if (focused_ == field) return;
  const Ref<InputField> old = focused_;
  focused_ = field;
  if (old) old->onEndEdit.invoke(old->text());
}

}  // namespace engine::ui
