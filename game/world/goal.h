#pragma once
// Goal: the basketball basket. A loose basketball falling through it cheers the player up, whoever
// threw it.
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class Main;

class Goal : public engine::Behaviour {
 public:
  engine::Ref<Main> main;

  void onStart() override;
  void onTriggerEnter(engine::Collider& other) override;
};
