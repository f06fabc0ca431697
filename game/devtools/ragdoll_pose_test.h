#pragma once
// The ragdoll pose test: a body that starts animated (kinematic limbs, trigger colliders) and, by
// its model's name, cross-fades at once into the kiss or the hug.
#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace Velmora {

class test2 : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> anim;
  float ragDrag = 1;

  void onStart() override;

  void restoreRagDoll(bool kinematic, bool trigger);
  // A limb searched in the whole body, or under `parent`.
  void ResetSpring(std::string_view boneName, bool kinematic, bool trigger);
  void ResetSpring(std::string_view boneName, engine::SceneObject& parent, bool kinematic, bool trigger);
  // Depth-first among active objects: the first named `name`; a miss is logged.
  static engine::SceneObject* FindDeep(engine::SceneObject& from, std::string_view name);
};

}  // namespace Velmora
