#pragma once
// bullet: on the "Bullet" template, the player's shot. The shooter sets the direction, owner, speed and
// damage right after making it, before its first frame.
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

class bullet : public engine::Behaviour {
 public:
  void onStart() override;
  engine::Vec3 fw{0, 0, 1};  // flight direction, unit length
  int owner = -1;
  float speed = 0;   // m/s
  float damage = 0;  // both the power and the damage of the hit
};
