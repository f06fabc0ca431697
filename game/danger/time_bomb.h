#pragma once
// TimeBomb: on the "TimeBomb" and "BigTimeBomb" items; setting the trigger lights the fuse.
#include "engine/scene/behaviour.h"

class TimeBomb : public engine::Behaviour {
 public:
  bool trigger = false;
};
