#pragma once
// esa: the goat's feed sensor, a trigger inside the goat's hierarchy. Goat feed is any object that
// carries a child trigger named "esa"; when one comes in while the goat roams, the goat goes for it.
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class Goat;

class esa : public engine::Behaviour {
 public:
  engine::Ref<Goat> goat;  // at the root of the sensor's hierarchy

  void onStart() override;
  void onTriggerEnter(engine::Collider& other) override;
};
