#pragma once
// Raw pointer events for behaviours that read them (the on-screen sticks, touch areas). It takes only
// the kinds it has listeners for, so a click-only receiver inside a scroll view still lets it scroll.
#include "engine/ui/listeners.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

class PointerEvents : public PointerHandler {
 public:
  Listeners<const PointerEvent&> onClick;
  Listeners<const PointerEvent&> onDown;
  Listeners<const PointerEvent&> onUp;
  Listeners<const PointerEvent&> onBeginDrag;
  Listeners<const PointerEvent&> onDrag;
  Listeners<const PointerEvent&> onEndDrag;

  bool handles(PointerKind kind) const override;
  void handle(PointerKind kind, const PointerEvent& event) override;

 private:
  const Listeners<const PointerEvent&>& listenersFor(PointerKind kind) const;
};

}  // namespace engine::ui
