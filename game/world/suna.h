#pragma once
// suna: a pile of sand or gravel the player digs a pit in and fills again.
#include "engine/scene/behaviour.h"

class suna : public engine::Behaviour {
 public:
  int count = 0;      // strokes dug, 0 to 5
  bool flag = false;  // the pit is finished and can be filled

  void onStart() override {
    count = 0;
    flag = false;
  }
};
