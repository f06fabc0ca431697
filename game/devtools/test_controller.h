#pragma once
// The test controller: a doll walked with the stick relative to the camera, crouching, swinging and
// probing the nav mesh around itself, with the face recipes of the game's models and a blink. It
// switches its limbs between animated (kinematic, trigger colliders) and physical.
#include <string_view>

#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class NavAgent;
class SceneObject;
namespace render {
class SkinnedMeshRenderer;
}
}  // namespace engine

namespace Velmora {

class test : public engine::Behaviour {
 public:
  engine::Ref<engine::NavAgent> agent;
  engine::Ref<engine::SceneObject> cameraTransform;
  engine::Ref<engine::Animator> anim;
  float ax = 0, ay = 0;
  bool isCrouch = false;
  engine::Ref<engine::render::SkinnedMeshRenderer> SkinnedMesh;  // the face, set in the scene
  engine::Ref<engine::SceneObject> jaw, mayuLeft, mayuRight, eyeLeft, eyeRight;

  void onCreate() override;
  void onStart() override;
  void onFrame() override;

  void restoreRagDoll(bool kinematic, bool trigger);
  void ResetSpring(std::string_view boneName, bool kinematic, bool trigger);
  // The bone named `name` of the first skinned mesh under `object`, or null.
  static engine::SceneObject* GetBone(engine::SceneObject& object, std::string_view name);
  // Depth-first, hidden objects too: the first whose name contains `part`.
  static engine::SceneObject* FindDeep(engine::SceneObject& from, std::string_view part);

  // Face recipes (face_expressions.cpp).
  void NormalFace();
  void AngryFace();
  void ScaredFace();
  void DeadFace();
  void JoyFace();
  void SadFace();
  void AngryFace2();
  void DeadFace2();
  engine::Routine Mabataki();

 private:
  void walk();
  void probeNavMesh();
};

}  // namespace Velmora
