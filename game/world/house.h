#pragma once
// A town house: the director numbers the houses in the order the scene lists them.
#include "engine/scene/behaviour.h"

class house : public engine::Behaviour {
 public:
  int no = 0;
};
