#pragma once
// getAttacked: on a loose prop with a rigid body and a trigger; the scooter and the jeep knock it away
// when they run into it.
#include "engine/physics/rigid_body.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class getAttacked : public engine::Behaviour {
 public:
  engine::Ref<engine::RigidBody> rb;

  void onStart() override;
  void onTriggerEnter(engine::Collider& other) override;
};
