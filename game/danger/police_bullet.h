#pragma once
// PoliceBullet: the bullet of the armed police and of the scene gunman (owner 90, no person). It hurts
// the first person it meets, never an officer, and passes the victim's own held or worn item; shields
// and helmets stop it.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

class PoliceBullet : public engine::Behaviour {
 public:
  engine::Vec3 fw{0, 0, 1};  // set by the shooter
  int owner = -1;            // set by the shooter
  std::string ps;            // the spark's effect
  float timer = 12;          // life left, seconds
  bool firstFlag = true;     // until it has hurt someone

  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(engine::Collider& other) override;
};
