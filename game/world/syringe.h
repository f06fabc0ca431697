#pragma once
// Syringe: on the "syringe" item; it draws up a medicine from a bottle and injects it.
#include <string>

#include "engine/scene/behaviour.h"

class Syringe : public engine::Behaviour {
 public:
  std::string mname;  // the medicine's name, shown when it is injected
  bool empty = true;  // nothing drawn up, or used up
  int no = 0;         // medicine 0 to 9

  void onStart() override { empty = true; }
};
