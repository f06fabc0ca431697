#pragma once
// The impulse test: every press of space throws its body upwards.
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine {
class RigidBody;
}

class RagdollTest : public engine::Behaviour {
 public:
  engine::Ref<engine::RigidBody> rb;  // set in the scene
  float force = 0;                    // set in the scene

  void onFrame() override;
};
