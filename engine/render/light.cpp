/*
 * Lists a light in its scene's RenderWorld while attached; detaching does nothing once that world
 * is gone.
 */
#include "engine/render/light.h"

#include "engine/render/render_world.h"

namespace engine::render {

void Light::attached() { scene().service<RenderWorld>().lights.add(this); }
void Light::detached() {
  if (auto* world = scene().findService<RenderWorld>()) world->lights.remove(this);
}

}  // namespace engine::render
