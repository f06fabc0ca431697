#pragma once
// NPCbullet: the bullet of a computer-driven classmate with a gun. It passes through living people
// and the player, hurts the first zombie it meets and flies on; the next person or thing it touches
// ends it with a spark.
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

class NPCbullet : public engine::Behaviour {
 public:
  engine::Vec3 fw{0, 0, 1};  // set by the shooter
  int owner = -1;            // set by the shooter
  float timer = 20;          // life left, seconds
  bool firstFlag = true;     // until it has hurt someone

  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(engine::Collider& other) override;
};
