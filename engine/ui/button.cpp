/*
 * Runs a button's listeners by two routes, click() from code and handle() from pointer events, and
 * tracks whether a pointer holds it down.
 */
#include "engine/ui/button.h"

#include "engine/core/log.h"

namespace engine::ui {

bool Button::click() {
  if (!isActiveAndEnabled()) {
    log::warn("button '" + name() + "' is hidden or disabled; click ignored");
    return false;
  }
  if (!interactable) {
    log::warn("button '" + name() + "' is not interactable; click ignored");
    return false;
  }
  onClick.invoke();
  return true;
}

bool Button::handles(PointerKind kind) const {
  return kind == PointerKind::Down || kind == PointerKind::Up || kind == PointerKind::Click;
}

void Button::handle(PointerKind kind, const PointerEvent&) {
  switch (kind) {
    case PointerKind::Down: pressed_ = interactable; break;
    case PointerKind::Up: pressed_ = false; break;
    case PointerKind::Click:
      // Checked again because interactable may have changed since the press; unlike click(), a
      // refusal here logs nothing and the event is still taken.
      if (interactable) onClick.invoke();
      break;
    default: break;
  }
}

// A button hidden while held must not come back looking pressed.
void Button::activityChanged() {
  if (!isActiveAndEnabled()) pressed_ = false;
}

}  // namespace engine::ui
