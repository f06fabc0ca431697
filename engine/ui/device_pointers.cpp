/*
 * Copies this frame's touches into pointer samples, in Input's order, for CanvasService to apply
 * after the injected ones.
 */
#include "engine/ui/device_pointers.h"

#include "engine/input/input.h"

namespace engine::ui {
namespace {

PointerPhase phaseOf(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began: return PointerPhase::Began;
    case TouchPhase::Moved: return PointerPhase::Moved;
    case TouchPhase::Stationary: return PointerPhase::Stationary;
    case TouchPhase::Ended: return PointerPhase::Ended;
    case TouchPhase::Canceled: return PointerPhase::Canceled;
  }
  // Reached only by a value outside the cases above; CanvasService ignores Stationary samples.
  return PointerPhase::Stationary;
}

}  // namespace

std::vector<PointerSample> devicePointers() {
  std::vector<PointerSample> out;
  for (int i = 0; i < Input::touchCount(); ++i) {
    const Touch t = Input::touch(i);
    // The id must stay the same from press to release, since CanvasService finds the pressed
    // pointer by it.
    out.push_back({t.id, t.position, phaseOf(t.phase)});
  }
  return out;
}

}  // namespace engine::ui
