/*
 * Scrolls by writing the content's anchoredPosition and then correcting it. Dragging (handle, then
 * scrollBy) and setScrollOffset both end in keepInView, which measures the content as now placed
 * and adds whatever shift brings it back within its limits. Nothing is cached between calls, so
 * the methods may be called in any order.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace engine::ui {

UiRect* ScrollView::content() const {
  SceneObject* child = object().child("Content");
  UiRect* rect = child ? child->getComponent<UiRect>() : nullptr;
  if (!rect)
    log::once("ui.scroll.content." + name(), "scroll view '" + name() + "' has no Content child with a UiRect");
  return rect;
}

Vec2 ScrollView::scrollOffset() const {
  const UiRect* c = content();
  return c ? c->anchoredPosition : Vec2(0, 0);
}

void ScrollView::setScrollOffset(Vec2 offset) {
  if (UiRect* c = content()) {
    c->anchoredPosition = offset;
    keepInView(*c);
  }
}

void ScrollView::scrollBy(Vec2 screenDelta) {
  UiRect* c = content();
  const UiRect* view = object().getComponent<UiRect>();
  if (!c || !view) return;
  // Subtracting two converted points cancels the frame's origin, so the movement is converted as a
  // direction and not as a place.
  const Vec2 local = view->frame().toLocal(screenDelta) - view->frame().toLocal(Vec2(0, 0));
  if (horizontal) c->anchoredPosition.x += local.x;
  if (vertical) c->anchoredPosition.y += local.y;
  keepInView(*c);
}

Vec2 ScrollView::contentSize() const {
  const UiRect* c = content();
  if (!c) return Vec2(0, 0);
  const UiFrame f = c->frame();
  return f.localMax - f.localMin;
}

void ScrollView::keepInView(UiRect& content) const {
  const UiRect* view = object().getComponent<UiRect>();
  if (!view) return;
  const UiFrame viewFrame = view->frame();
  // Built afresh from the anchoredPosition just written; a frame taken before the move would give
  // the wrong shift.
  const ScreenRect screen = childFrame(viewFrame, content.object()).screenRect();
  const Vec2 a = viewFrame.toLocal(screen.min);
  const Vec2 b = viewFrame.toLocal(screen.max);
  const Vec2 cMin = glm::min(a, b), cMax = glm::max(a, b);
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    const float vMin = viewFrame.localMin[axis], vMax = viewFrame.localMax[axis];
    // With a view of 0..100, content at 20..220 gets -20 to close the gap at its low edge, and
    // content at -150..50 gets +50 to close the one at its high edge.
    float shift = 0;
    if (cMax[axis] - cMin[axis] <= vMax - vMin)
      shift = axis == 0 ? vMin - cMin[axis] : vMax - cMax[axis];  // small content: left or top edge
    else if (cMin[axis] > vMin)
      shift = vMin - cMin[axis];
    else if (cMax[axis] < vMax)
      shift = vMax - cMax[axis];
    content.anchoredPosition[axis] += shift;
  }
}

void ScrollView::handle(PointerKind kind, const PointerEvent& event) {
  if (kind == PointerKind::Drag) scrollBy(event.delta);
}

}  // namespace engine::ui
