#pragma once
// PoliceBullet: the shot of the armed police and of the scene gunman (made from "PoliceBullet"); its
// maker sets the flight direction and the owner right after making it.
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

class PoliceBullet : public engine::Behaviour {
 public:
  engine::Vec3 fw{0};  // unit flight direction
  int owner = -1;      // the shooter's person number
  float timer = 0;     // life left
  bool firstFlag = true;

  void onStart() override;
};
