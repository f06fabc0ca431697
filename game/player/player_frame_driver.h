#pragma once
// Runs the player's frame once per frame on the director's object, until the person's own frame step
// calls Character::Player itself.
#include "engine/scene/behaviour.h"

class PlayerFrameDriver : public engine::Behaviour {
 public:
  void onFrame() override;
};
