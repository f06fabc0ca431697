#pragma once
// LookAt: a model placed in the scene turns its head toward a point of its own, fading its look in and
// out and taking a new point only every few seconds, so it does not follow every change at once.
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

class LookAt : public engine::Behaviour {
 public:
  // Set in the scene.
  engine::Ref<engine::SceneObject> head;
  engine::Vec3 lookAtTargetPosition{0, 0, 0};   // where the model wants to look; 1 m ahead from its first frame
  engine::Vec3 lookAtTargetPosition0{0, 0, 0};  // the point followed since the last refresh
  engine::Vec3 lookAtPosition{0, 0, 0};         // the point looked at, turning toward the followed one
  bool looking = true;
  float lookAtCoolTime = 0.2f;  // seconds for the weight to fall from 1 to 0
  float lookAtHeatTime = 0.2f;  // seconds for it to rise from 0 to 1
  float lookAtWeight = 0;
  float timer = 1;  // seconds to the next refresh
  engine::Ref<engine::Animator> animator;

  void onStart() override;
  void onIK(int layer) override;
};
