#pragma once
// Goat: on the goat ("goat").
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

class Goat : public engine::Behaviour {
 public:
  // Hurt by a blow or a shot at the point.
  void getDamage(float damage, engine::Vec3 point);
};
