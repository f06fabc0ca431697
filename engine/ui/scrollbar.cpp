/*
 * Converts between a value and pixels along one axis of the bar's screen rect. measure splits the
 * track into the handle's length and its free travel; handleRect uses the two to place the handle,
 * and dragTo inverts that to turn a pointer position into a value for setValue. A press sets
 * grabOffset_, which the drags after it subtract.
 */
#include "engine/ui/scrollbar.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace engine::ui {
namespace {
// A handle never shrinks below this, so it stays something a finger can hold.
constexpr float kMinHandlePixels = 12.0f;
}  // namespace

void Scrollbar::setValue(float v) {
  v = clamp01(v);
  // Stops a listener that sets the same value again from looping; the new value is stored before
  // the listeners run, so value() already agrees with what they are given.
  if (v == value_) return;
  value_ = v;
  onValueChanged.invoke(value_);
}

void Scrollbar::measure(const ScreenRect& track, float& handleLength, float& travel) const {
  const float length = track.size()[axis()];
  // At size 0.2 a 200 pixel track gives a handle of 40 and a travel of 160; a 10 pixel track is
  // all handle, with travel 0.
  handleLength = std::min(length, std::max(size_ * length, kMinHandlePixels));
  travel = length - handleLength;
}

ScreenRect Scrollbar::handleRect() const {
  const auto* rect = object().getComponent<UiRect>();
  const ScreenRect track = rect ? rect->screenRect() : ScreenRect{};
  float handleLength = 0, travel = 0;
  measure(track, handleLength, travel);
  ScreenRect r = track;
  r.min[axis()] = track.min[axis()] + value_ * travel;
  r.max[axis()] = r.min[axis()] + handleLength;
  return r;
}

void Scrollbar::dragTo(float pointerAlongBar) {
  const auto* rect = object().getComponent<UiRect>();
  if (!rect) return;
  const ScreenRect track = rect->screenRect();
  float handleLength = 0, travel = 0;
  measure(track, handleLength, travel);
  // A handle that fills the track has nowhere to go: the value stays, and the division below never
  // sees zero.
  if (travel <= 0) return;
  setValue((pointerAlongBar - grabOffset_ - handleLength * 0.5f - track.min[axis()]) / travel);
}

bool Scrollbar::handles(PointerKind kind) const { return kind == PointerKind::Down || isDragKind(kind); }

void Scrollbar::handle(PointerKind kind, const PointerEvent& event) {
  if (!interactable) return;
  const float along = event.position[axis()];
  if (kind == PointerKind::Down) {
    const ScreenRect h = handleRect();
    if (h.contains(event.position)) {
      grabOffset_ = along - h.center()[axis()];  // held where it was taken, so it does not jump
    } else {
      grabOffset_ = 0;
      dragTo(along);
    }
  } else if (kind == PointerKind::BeginDrag || kind == PointerKind::Drag) {
    dragTo(along);
  }
}

}  // namespace engine::ui
