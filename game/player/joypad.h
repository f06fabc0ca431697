#pragma once
// An on-screen pad button (A, B, X, Y, L, R): plain flags for the button polls, and a grow-and-fade
// effect when clicked. The click flag lives for the rest of the frame's update phase only.
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine::ui {
class Image;
}

class Joypad : public engine::Behaviour {
 public:
  bool onClicked = false;
  bool onDown = false;
  bool onUp = false;
  engine::Ref<engine::ui::Image> im;
  engine::Vec4 cc{1, 1, 1, 1};  // resting colour
  engine::Vec3 sc{1, 1, 1};     // resting scale

  void onStart() override;
  void onPhysicsStep() override { onClicked = false; }
  void onAfterAnimation() override { onClicked = false; }

  void Clicked();
  void Down();
  void Up();
  engine::Routine clickButton();
};
