#pragma once
// The demo follow camera: after animation it eases to a point behind (or, inverted, in front of) the
// followed object along a fixed direction and looks at it.
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}

class Demo02Camera : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> follow;  // set in the scene
  float followHeight = 1.3f;
  float distanceAway = 5;
  float distanceUp = 2;
  float smooth = 1;
  bool Inverse = false;
  engine::Vec3 forward = engine::vec3::forward;
  engine::Vec3 followPosition{0}, targetPosition{0};

  void onStart() override;
  void onAfterAnimation() override;
};
