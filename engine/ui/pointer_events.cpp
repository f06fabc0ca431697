#include "engine/ui/pointer_events.h"

namespace engine::ui {

const Listeners<const PointerEvent&>& PointerEvents::listenersFor(PointerKind kind) const {
  switch (kind) {
    case PointerKind::Down: return onDown;
    case PointerKind::Up: return onUp;
    case PointerKind::Click: return onClick;
    case PointerKind::BeginDrag: return onBeginDrag;
    case PointerKind::Drag: return onDrag;
    case PointerKind::EndDrag: return onEndDrag;
  }
  return onClick;
}

bool PointerEvents::handles(PointerKind kind) const {
  // A drag is taken whole or not at all, so every begin has its end.
  if (isDragKind(kind)) return !onBeginDrag.empty() || !onDrag.empty() || !onEndDrag.empty();
  return !listenersFor(kind).empty();
}

void PointerEvents::handle(PointerKind kind, const PointerEvent& event) { listenersFor(kind).invoke(event); }

}  // namespace engine::ui
