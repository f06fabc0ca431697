#pragma once
// The spawn test: each press of space makes the test object at a random whole-metre point of a box
// in front of the origin, for five seconds.
#include <string>

#include "engine/scene/behaviour.h"

class Test : public engine::Behaviour {
 public:
  static constexpr float kLifetime = 5;

  std::string testObject;  // the template, set in the scene

  void onFrame() override;
};
