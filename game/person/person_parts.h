#pragma once
// Parts a person's body binding takes from the objects it finds, each empty for a missing object.
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

inline engine::render::MeshRenderer* rendererOf(engine::SceneObject* o) {
  return o ? o->getComponent<engine::render::MeshRenderer>() : nullptr;
}

class Character;
// The bones of the rig whose names start with "joint_" (the old man and Divaz).
void bindJointRig(Character& c, engine::SceneObject* body);
