#pragma once
// Mime: on the land mines "Mine" and "BigMine"; dropping or kicking one arms it.
#include "engine/scene/behaviour.h"

class Mime : public engine::Behaviour {
 public:
  bool trigger = false;
  float safetyTimer = 2;  // seconds; counted down only while armed
};
