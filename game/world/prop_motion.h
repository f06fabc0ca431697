#pragma once
// Small motions the scene gives its props: a spin about the prop's own z axis by a fixed step per
// frame, a body turned about the world's up axis at a fixed rate, a fixed heading, following another
// object's position, and the billboard mark.
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine {
class RigidBody;
class Transform;
}  // namespace engine

// Per frame, so it spins faster at a higher frame rate.
class Rotate : public engine::Behaviour {
 public:
  float speed = 5;  // degrees a frame

  void onFrame() override;
};

// 70 degrees a second, whatever the frame rate.
class rotate : public engine::Behaviour {
 public:
  engine::Ref<engine::RigidBody> rb;
  float angle = 0;

  void onStart() override;
  void onPhysicsStep() override;
};

class FaceToCamera : public engine::Behaviour {
 public:
  int rotY = 0;  // the world heading it keeps

  void onFrame() override;
};

class FollowBone : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> Target;
  bool Follow = false;

  void onFrame() override;
};

// Marks a sign as a billboard; it turns nothing.
class BillBoard : public engine::Behaviour {};
