#pragma once
// The canvas trees in drawing order, shared by the drawer and the hit test so that what is on top is
// what gets hit: canvases by sorting order, each parent before its children, earlier siblings first.
#include <functional>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"

namespace engine::ui {

struct WidgetVisit {
  SceneObject& object;
  const UiFrame& frame;
  // What a scroll view above lets through; the whole screen otherwise.
  const ScreenRect& clip;
};

// Active objects only: a hidden window and all it holds are skipped.
void walkCanvases(Scene& scene, Vec2 screenSize, const std::function<void(const WidgetVisit&)>& visit);

// The top-most raycast target under the point, or null.
SceneObject* hitTest(Scene& scene, Vec2 screenSize, Vec2 point);

}  // namespace engine::ui
