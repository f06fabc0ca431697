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

// The pen and the chalk in the body, found once and put away.
void bindWritingProps(Character& c, engine::SceneObject* body);
// The balloon on, with its speech bubble and mood sprites off.
void quietBalloon(Character& c);

// The bone names of a rig. The "_M" rig's bones are found by their whole names, the others' by part of
// the name; the neck always by part.
struct Rig {
  const char* head;
  const char* torso;
  const char* hips;
  const char* rightHand;
  const char* leftHand;
  const char* neck;
  bool wholeNames;
};
inline constexpr Rig kStandardRig{"Head", "Spine", "Hips", "RightHand", "LeftHand", "Neck", false};
// The old man's and Divaz's.
inline constexpr Rig kJointRig{"joint_Head", "joint_Torso", "joint_HipMaster", "RightHand", "LeftHand",
                               "joint_Neck", false};
inline constexpr Rig kMRig{"Head_M", "Spine1_M", "Root_M", "Wrist_R", "Wrist_L", "Neck", true};

// Binds the person's head, torso, hips, hands and neck to the body's bones of that rig.
void bindRig(Character& c, engine::SceneObject* body, const Rig& rig);
