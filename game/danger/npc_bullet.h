#pragma once
// NPCbullet: on the "NPCBullet" template, a shot of a computer-driven person with a gun; the shooter sets
// the direction and the owner right after making it.
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

class NPCbullet : public engine::Behaviour {
 public:
  void onStart() override;
  engine::Vec3 fw{0, 0, 1};
  int owner = -1;
};
