#pragma once
// Car: a traffic car, on the "Car" and "Car2" objects; shots, blows and blasts wear it down.
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

class Car : public engine::Behaviour {
 public:
  float hp = 20;  // a wreck at 0 or below
  // A hit from the direction with the power: a bullet 5, a kick 5 or 20, a rocket 30.
  void fire(engine::Vec3 direction, float power);
};
