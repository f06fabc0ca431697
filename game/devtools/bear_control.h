#pragma once
// The bear dragged with the mouse: pressed on, it floats free of gravity and follows the pointer on
// the drag plane (never below -0.04 m); let go, it falls and keeps its last step's drift until it
// touches something.
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine {
class CapsuleCollider;
class Collider;
}  // namespace engine

class BearControl : public engine::Behaviour {
 public:
  static constexpr float kReach = 100;
  static constexpr float kLowest = -0.04f;

  engine::Ref<engine::CapsuleCollider> bearCollider;  // set in the scene
  engine::Ref<engine::Collider> planeCollider;        // set in the scene
  engine::Vec3 prevPos{0};
  engine::Vec3 v{0};

  void onStart() override;
  void onFrame() override;
  void onPhysicsStep() override;
  void onContactEnter(const engine::Collision& contact) override;
  void onContactStay(const engine::Collision& contact) override;

  // Back to the game's own scene, for a canvas button.
  void ButtonDown();
};
