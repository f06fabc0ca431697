/*
 * Computes where widgets lie on the screen. Nothing is cached: UiRect::frame walks up to the root,
 * takes the starting frame from the outermost canvas and applies childFrame once per object on the
 * way back down. Each step needs its parent's finished frame, so the order from the top down
 * matters.
 */
#include "engine/ui/rect.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_service.h"

namespace engine::ui {

ScreenRect ScreenRect::intersect(const ScreenRect& o) const {
  ScreenRect r{glm::max(min, o.min), glm::min(max, o.max)};
  // Rects that don't overlap would give max below min: 0..10 with 20..30 yields 20..10, which
  // becomes the empty 20..20.
  r.max = glm::max(r.max, r.min);
  return r;
}

ScreenRect UiFrame::screenRect() const {
  const Vec2 a = toScreen(localMin);
  const Vec2 b = toScreen(localMax);
  // A negative scale swaps the corners, so they are sorted again.
  return {glm::min(a, b), glm::max(a, b)};
}

Vec2 UiFrame::toLocal(Vec2 screen) const {
  const Vec2 d = screen - origin;
  return {scale.x != 0 ? d.x / scale.x : 0.0f, scale.y != 0 ? d.y / scale.y : 0.0f};
}

UiFrame childFrame(const UiFrame& parent, const SceneObject& object) {
  const UiRect* rect = object.getComponent<UiRect>();
  if (!rect) return parent;
  const Vec2 parentSize = parent.localMax - parent.localMin;
  // In a parent 800 wide, anchors 0 and 1 with sizeDelta -20 give 780; anchors that meet give
  // sizeDelta alone.
  const Vec2 size = (rect->anchorMax - rect->anchorMin) * parentSize + rect->sizeDelta;
  const Vec2 pivotInParent =
      parent.localMin + glm::mix(rect->anchorMin, rect->anchorMax, rect->pivot) * parentSize + rect->anchoredPosition;
  const Vec3 scale = object.transform().localScale();
  // The local origin sits at the pivot: width 780 with pivot 0.5 spans -390..390. Scale multiplies
  // down the tree, while size stays in unscaled units.
  return UiFrame{parent.toScreen(pivotInParent), parent.scale * Vec2(scale.x, scale.y), -rect->pivot * size,
                 (Vec2(1, 1) - rect->pivot) * size};
}

UiFrame UiRect::frame() const {
  // This object first, the root last; the outermost canvas on the way gives the screen's frame and
  // nearer canvases are laid out as part of its tree.
  std::vector<const SceneObject*> chain;
  for (const SceneObject* o = &object(); o; o = o->parent()) chain.push_back(o);
  auto outermost = std::find_if(chain.rbegin(), chain.rend(),
                                [](const SceneObject* o) { return o->getComponent<Canvas>() != nullptr; });
  const Vec2 screen = object().scene().service<CanvasService>().screenSize();
  UiFrame f{Vec2(0, 0), Vec2(1, 1), Vec2(0, 0), screen};
  if (outermost == chain.rend()) {
    log::once("ui.rect.nocanvas." + name(), "UiRect '" + name() + "' is under no Canvas; laid out on the bare screen");
  } else {
    f = (*outermost)->getComponent<Canvas>()->rootFrame(screen);
    // Drops the canvas and all its ancestors, since rootFrame already stands for them. The base of
    // a reverse iterator points one past its element, hence prev: label, panel, canvas, root
    // leaves label and panel.
    chain.erase(std::prev(outermost.base()), chain.end());
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) f = childFrame(f, **it);
  return f;
}

}  // namespace engine::ui
