#pragma once
// Parts a person's body binding takes from the objects it finds, each empty for a missing object.
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

inline engine::render::MeshRenderer* rendererOf(engine::SceneObject* o) {
  return o ? o->getComponent<engine::render::MeshRenderer>() : nullptr;
}

namespace engine {
class Animator;
}
class Character;

// The body a binding works on: person no2's object, or the binder's own when no2 has none.
engine::SceneObject* bodyOf(int no2, Character& self);
// Fills an empty field with the body's first object whose name holds `name`; a filled field stays.
void fillOnce(engine::Ref<engine::SceneObject>& field, engine::SceneObject* body, const char* name);
engine::Animator* animatorOf(const engine::Ref<engine::SceneObject>& o);

// The bones of the rig whose names start with "joint_" (the old man and Divaz).
void bindJointRig(Character& c, engine::SceneObject* body);
// The bones of the humanoid rig ("Head", "Spine", "Hips", ...).
void bindStandardRig(Character& c, engine::SceneObject* body);
