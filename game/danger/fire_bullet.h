#pragma once
// FireBullet: the flame gun's shot. It flies 15 m at most, stops at the first thing that is not a
// person, and burns there until 30 s after it was fired; every person it touches burns to death, once,
// but for the frozen and the riding. It passes the player while it flies, and thaws the iced.
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class Character;
class Main;

class FireBullet : public engine::Behaviour {
 public:
  engine::Vec3 fw{0, 0, 1};  // set by the shooter
  int owner = -1;            // set by the shooter; the burning is not credited to anyone
  float timer = 1;           // flight time left, seconds
  float timer2 = 30;         // life left, seconds
  engine::Ref<Main> main;

  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(engine::Collider& other) override;
};
