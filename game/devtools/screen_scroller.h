#pragma once
// Looks around while the left button is held: the mouse pitches the object and yaws its parent,
// with no limits.
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

class ScreenScroller : public engine::Behaviour {
 public:
  float sensitivity = 2;
  engine::Vec2 mouseLook{0, 0};

  void onFrame() override;
};
