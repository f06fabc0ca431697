#pragma once
// point: a floating text that rises over a person for a few seconds and goes (made from "point").
#include <string>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

class point : public engine::Behaviour {
 public:
  // Set by whoever makes it, before its first frame.
  std::string text;
  engine::Vec4 color{1, 1, 1, 1};

  void onStart() override;
  void onFrame() override;

 private:
  float timer = 0;
  bool leaving = false;
};
