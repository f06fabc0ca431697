/*
 * Looks the main camera up on every call, so a change of camera counts from the next ray. Callers
 * have to test the result before using it.
 */
#include "game/devtools/mouse_ray.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace devtools {

std::optional<engine::render::Ray> mouseRay() {
  const auto* camera = engine::render::Camera::main();
  if (!camera) {
    engine::log::once("devtools.mouseray", "drag demo: no camera to look through; the mouse picks nothing");
    return std::nullopt;
  }
  return engine::render::screenPointToRay(*camera, engine::Input::mousePosition());
}

}  // namespace devtools
