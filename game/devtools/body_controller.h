#pragma once
// The keyboard character: the stick walks it towards its heading, space jumps, 1 and 2 play its two
// special actions until a state tagged "spActions" takes over, and Q and E turn the wind object it
// carries along.
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class RigidBody;
class SceneObject;
}  // namespace engine

class BodyController : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> windObj;  // set in the scene
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::RigidBody> rig;
  engine::Vec3 velocity{0};
  float MoveSpeed = 5;

  void onStart() override;
  void onFrame() override;

  // Back to the game's own scene, for a canvas button.
  void ButtonDown();

  // The heading the stick asks for, in degrees about the vertical axis.
  static float heading(float h, float v);

 private:
  void move();
};
