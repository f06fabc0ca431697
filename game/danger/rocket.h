#pragma once
// Rocket: the rocket launcher's and the helicopter's rocket. It flies straight at 15 m/s for 20 s at
// most and blows up on the first person or thing it meets; it sets off time bombs and mines on its way
// and flies on, and passes the player's own body.
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class CarAI;
class Main;

class Rocket : public engine::Behaviour {
 public:
  engine::Vec3 fw{0, 0, 1};  // set by the shooter
  int owner = -1;            // set by the shooter; the blast names the player whoever fired
  float timer = 20;          // life left, seconds
  bool firstFlag = true;     // until the rocket has hit a person
  engine::Ref<Main> main;
  engine::Ref<CarAI> carAI;
  bool exploded = false;

  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onContactEnter(const engine::Collision& contact) override;
  void Explore();
};
