#pragma once
// The animation button panel: a column of buttons, each playing the state of its caption, and a
// "Reset Scene" button that, while held, puts the camera and the fighter back and plays "Idle".
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

class KHGirlAnimControl : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> animator;  // set in the scene
  engine::Ref<engine::SceneObject> cam, defaultCamTransform;
  engine::Vec3 resetPos{0};
  engine::Quat resetRot{1, 0, 0, 0};
  engine::Ref<engine::SceneObject> fighter;

  void onStart() override;
  void onGui() override;
};
