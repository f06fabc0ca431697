#pragma once
// The wheel-collider car: the vertical axis drives the rear wheels (brakes them when let go), the
// horizontal one steers the front wheels, and the visible wheels follow their colliders' suspension,
// roll and steering.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
class WheelCollider;
}  // namespace engine

class CarController : public engine::Behaviour {
 public:
  struct WheelData {
    engine::Ref<engine::SceneObject> wheelTransform;
    engine::Ref<engine::WheelCollider> col;
    engine::Vec3 wheelStartPos{0};
    float rotation = 0;
  };

  // Set in the scene: colliders and their visible wheels, in parallel lists.
  std::vector<engine::Ref<engine::WheelCollider>> WheelColForward, WheelColBack;
  std::vector<engine::Ref<engine::SceneObject>> wheelsMeshF, wheelsMeshB;
  engine::Ref<engine::SceneObject> MassCenter;
  float wheelOffset = 0.1f;
  float wheelRadius = 0.38f;
  float maxAngle = 40;
  float maxAccelerate = 130;
  float maxBrake = 50;
  std::vector<WheelData> wheels;  // front wheels first

  void onStart() override;
  void onPhysicsStep() override;

  WheelData SetupWheels(engine::SceneObject& wheel, engine::WheelCollider& collider);
  void CarMove(float throttle, float steering);
  void UpdateWheels();
};
