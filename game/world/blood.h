#pragma once
// Blood: the pool under a victim (template "Blood"). It spreads for its first seconds, slows as it
// goes, lies 15 minutes and is gone at once when a broom or a deck brush sweeps it.
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

class Blood : public engine::Behaviour {
 public:
  float timer2 = 900;         // seconds until the pool goes
  float timer = 6;            // seconds it keeps spreading; drawn again on its first frame
  float speed = 1;            // spreading rate, falling to 0.2
  engine::Vec3 vec{0, 0, 0};  // drift per second

  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(engine::Collider& other) override;
};
