#pragma once
// Medicine: a medicine bottle and the medicine it holds.
#include <string>

#include "engine/scene/behaviour.h"

class Medicine : public engine::Behaviour {
 public:
  std::string name;    // shown when it is injected
  int no = 0;          // medicine 0 to 9
  bool empty = false;  // drunk or drawn into a syringe
};
