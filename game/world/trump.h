#pragma once
// trump: the card game on the director object. While it runs, its seated persons are kept out of the
// schedule.
#include <vector>

#include "engine/scene/behaviour.h"

class trump : public engine::Behaviour {
 public:
  std::vector<int> member = std::vector<int>(4, -1);  // the seated persons, the player's person first
};
