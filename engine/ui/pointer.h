#pragma once
// Pointer events as widgets receive them. A pointer is a finger or the mouse (pointer 0 in both cases),
// or one made by code; positions are screen pixels, origin bottom-left.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine::ui {

// One change of a pointer as a device (or code) reports it. Canceled (the window lost focus) lets go
// of what was pressed without clicking it.
enum class PointerPhase { Began, Moved, Stationary, Ended, Canceled };

struct PointerSample {
  int id = 0;
  Vec2 position{0, 0};
  PointerPhase phase = PointerPhase::Stationary;
};

struct PointerEvent {
  Vec2 position{0, 0};
  // Movement since this pointer's previous event.
  Vec2 delta{0, 0};
  int pointerId = 0;
};

enum class PointerKind { Down, Up, Click, BeginDrag, Drag, EndDrag };

// A widget that takes pointer events. The canvas gives each event to the handlers of that kind on the
// nearest object at or above the widget that was hit, so a label inside a button presses the button.
class PointerHandler : public Component {
 public:
  virtual bool handles(PointerKind kind) const = 0;
  virtual void handle(PointerKind kind, const PointerEvent& event) = 0;
};

inline bool isDragKind(PointerKind k) {
  return k == PointerKind::BeginDrag || k == PointerKind::Drag || k == PointerKind::EndDrag;
}

}  // namespace engine::ui
