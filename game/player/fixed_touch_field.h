#pragma once
// A plain touch area that measures how far the finger pressing it moved since the last frame: the
// look input of last resort when neither right-stick source gives a value.
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

class FixedTouchField : public engine::Behaviour {
 public:
  // Screen pixels moved since the last frame; zero while the area is not pressed.
  inline static engine::Vec2 TouchDist{0, 0};

  engine::Vec2 PointerOld{0, 0};
  int PointerId = 0;
  bool Pressed = false;

  void onCreate() override;
  void onFrame() override;
  void onDestroy() override;
};
