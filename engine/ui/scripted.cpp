/*
 * Drives widgets by two routes. click finds the object by path and calls its widget directly, with
 * no hit test, so something covering it doesn't matter. The pointer functions only hand samples to
 * the current scene's CanvasService, so their effect isn't visible on return.
 */
#include "engine/ui/scripted.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_service.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect.h"

namespace engine::ui {
namespace {

void inject(PointerPhase phase, Vec2 position, int id) {
  Scene::current().service<CanvasService>().inject({id, position, phase});
}

}  // namespace

bool click(std::string_view path) {
  Ref<SceneObject> o = Scene::current().find(path);
  if (!o) {
    log::warn("ui click: no active object at " + std::string(path));
    return false;
  }
  // A Button takes precedence and its own result is returned; PointerEvents on the same object is
  // then not called.
  if (auto* button = o->getComponent<Button>()) return button->click();
  auto* events = o->getComponent<PointerEvents>();
  if (!events) {
    log::warn("ui click: " + std::string(path) + " has no Button or PointerEvents");
    return false;
  }
  if (!events->isActiveAndEnabled() || !events->handles(PointerKind::Click)) {
    log::warn("ui click: " + std::string(path) + " takes no clicks now (disabled or no click listener)");
    return false;
  }
  const auto* rect = o->getComponent<UiRect>();
  // Listeners get the centre of the rect as the position, or (0, 0) for an object without a
  // UiRect, with no movement and pointer 0.
  events->handle(PointerKind::Click, {rect ? rect->screenRect().center() : Vec2(0, 0), Vec2(0, 0), 0});
  return true;
}

void pointerDown(Vec2 screenPosition, int pointerId) { inject(PointerPhase::Began, screenPosition, pointerId); }
void pointerMove(Vec2 screenPosition, int pointerId) { inject(PointerPhase::Moved, screenPosition, pointerId); }
void pointerUp(Vec2 screenPosition, int pointerId) { inject(PointerPhase::Ended, screenPosition, pointerId); }

}  // namespace engine::ui
