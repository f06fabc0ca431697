#pragma once
// The ship's follow camera: after animation it swings behind the ship's heading and eases to the
// height and distance the ship asks for (shared by every such camera).
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}

class FollowShip : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> target;  // set in the scene
  float heightDamping = 2;
  float rotationDamping = 3;
  static inline float distance = 10;
  static inline float height = 14;

  void onAfterAnimation() override;
};
