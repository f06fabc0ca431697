#pragma once
// A button: its Image is the face, a Text child the caption. Pressing and releasing on it, or click()
// from code, runs its click listeners.
#include "engine/ui/listeners.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

class Button : public PointerHandler {
 public:
  // A button that is not interactable still takes the pointer, so nothing behind it is pressed.
  bool interactable = true;
  Listeners<> onClick;

  // Runs the listeners once; a hidden, disabled or not interactable button logs why and runs nothing.
  bool click();
  // Held down by a pointer right now (the drawer darkens it).
  bool pressed() const { return pressed_; }

  bool handles(PointerKind kind) const override;
  void handle(PointerKind kind, const PointerEvent& event) override;
  void activityChanged() override;

 private:
  bool pressed_ = false;
};

}  // namespace engine::ui
