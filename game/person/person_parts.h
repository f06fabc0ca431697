#pragma once
// Parts a person's body binding takes from the objects it finds, each empty for a missing object.
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

inline engine::render::MeshRenderer* rendererOf(engine::SceneObject* o) {
  return o ? o->getComponent<engine::render::MeshRenderer>() : nullptr;
}
