#pragma once
// Goat: the farm goat on the object named "goat"; blows and shots hurt it.
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

class Goat : public engine::Behaviour {
 public:
  float hp = 30;
  float hpMax = 30;
  void getDamage(float damage, engine::Vec3 point);
};
