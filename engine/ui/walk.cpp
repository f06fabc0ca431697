/*
 * Visits the widgets of the active root canvases depth first, handing each to a callback with its
 * frame and clip. walkCanvases chooses and sorts the roots, walkTree passes frame and clip down
 * the recursion, and hitTest is a callback that keeps the last match, since later visits lie on
 * top.
 */
#include "engine/ui/walk.h"

#include <algorithm>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"

namespace engine::ui {
namespace {

void walkTree(SceneObject& o, const UiFrame& frame, const ScreenRect& clip,
              const std::function<void(const WidgetVisit&)>& visit) {
  // The visit refers to the caller's frame and clip, so a callback must copy what it wants to
  // keep. A scroll view is itself visited with the outer clip; only its descendants get the
  // narrowed one.
  visit(WidgetVisit{o, frame, clip});
  ScreenRect inner = clip;
  if (auto* view = o.getComponent<ScrollView>(); view && view->isActiveAndEnabled())
    inner = clip.intersect(frame.screenRect());
  for (SceneObject* child : o.children())
    if (child->activeSelf()) walkTree(*child, childFrame(frame, *child), inner, visit);
}

// A nested canvas is reached through the tree of the one above it; taken as a root too, it would
// be visited twice.
bool hasCanvasAbove(const SceneObject& o) {
  for (const SceneObject* p = o.parent(); p; p = p->parent())
    if (p->getComponent<Canvas>()) return true;
  return false;
}

}  // namespace

void walkCanvases(Scene& scene, Vec2 screenSize, const std::function<void(const WidgetVisit&)>& visit) {
  std::vector<Canvas*> canvases;
  for (auto& o : scene.objects())
    if (auto* c = o->getComponent<Canvas>(); c && c->isActiveAndEnabled() && !hasCanvasAbove(*o)) canvases.push_back(c);
  // Stable, so canvases of equal order keep the order of the scene's objects.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  const ScreenRect screen{Vec2(0, 0), screenSize};
  for (Canvas* c : canvases) walkTree(c->object(), c->rootFrame(screenSize), screen, visit);
}

SceneObject* hitTest(Scene& scene, Vec2 screenSize, Vec2 point) {
  SceneObject* top = nullptr;
  walkCanvases(scene, screenSize, [&](const WidgetVisit& v) {
    if (!v.clip.contains(point) || !v.frame.screenRect().contains(point)) return;
    for (auto* g : v.object.getComponents<Graphic>())
      if (g->raycastTarget && g->enabled()) top = &v.object;
  });
  return top;
}

}  // namespace engine::ui
