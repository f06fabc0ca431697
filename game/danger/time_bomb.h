#pragma once
// TimeBomb: on the "TimeBomb" and "BigTimeBomb" items; setting the trigger lights a 6 s fuse. A bullet
// or a rocket sets a bomb off at once, lit or not; a bomb goes off once.
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class Main;

class TimeBomb : public engine::Behaviour {
 public:
  bool trigger = false;
  float timer = 6;  // fuse left, seconds
  engine::Ref<Main> main;
  bool exploded = false;

  void onStart() override;
  void onFrame() override;
  void Explore();
};
