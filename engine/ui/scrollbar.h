#pragma once
// A bar with a handle: value 0..1 is the handle's place along the bar (left to right, or bottom to top),
// size 0..1 the handle's share of the bar. The pointer drags the handle; a press off the handle moves it
// under the pointer.
#include "engine/ui/listeners.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"

namespace engine::ui {

class Scrollbar : public PointerHandler {
 public:
  bool vertical = false;
  bool interactable = true;
  Vec4 handleColor{0.35f, 0.35f, 0.4f, 1.0f};
  Listeners<float> onValueChanged;

  float value() const { return value_; }
  // Held within 0..1; the listeners run when the value changes.
  void setValue(float v);
  float size() const { return size_; }
  void setSize(float s) { size_ = clamp01(s); }

  ScreenRect handleRect() const;

  bool handles(PointerKind kind) const override;
  void handle(PointerKind kind, const PointerEvent& event) override;

 private:
  int axis() const { return vertical ? 1 : 0; }
  // The handle's length and the distance its start may travel, along the bar, in pixels.
  void measure(const ScreenRect& track, float& handleLength, float& travel) const;
  void dragTo(float pointerAlongBar);

  float value_ = 0;
  float size_ = 0.2f;
  float grabOffset_ = 0;  // where on the handle the pointer holds it, from its centre
};

}  // namespace engine::ui
