/*
 * Adds up the mouse movement in mouseLook and sets both rotations from the total, so the first
 * drag replaces whatever local rotation the objects had.
 */
#include "game/devtools/screen_scroller.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"

void ScreenScroller::onFrame() {
  if (!engine::Input::mouseButton(0)) return;
  mouseLook += engine::Vec2(engine::Input::axis("Mouse X"), engine::Input::axis("Mouse Y")) * sensitivity;
  transform().setLocalRotation(engine::angleAxis(-mouseLook.y, engine::vec3::right));
  if (engine::Transform* parent = transform().parent())
    parent->setLocalRotation(engine::angleAxis(mouseLook.x, engine::vec3::up));
}
