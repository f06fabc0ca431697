#pragma once
// Car: on each traffic car ("Car", "Car2").
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

class Car : public engine::Behaviour {
 public:
  // A hit by a bullet, a blow or a blast, pushing along the direction with the power.
  void fire(engine::Vec3 fw, float power);
};
