#pragma once
// Rocket: on the "Rocket" template, the rocket launcher's shot; the shooter sets the direction and the
// owner right after making it.
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

class Rocket : public engine::Behaviour {
 public:
  void onStart() override;
  engine::Vec3 fw{0, 0, 1};
  int owner = -1;
};
