/*
 * Draws its buttons in onGui and plays the chosen state straight on the animator. onStart must run
 * first, as it finds the camera and fighter by tag and stores the pose that the reset returns to.
 * A missing object just drops its share of the work.
 */
#include "game/devtools/anim_control_panel.h"

#include "engine/anim/animator.h"
#include "engine/scene/scene.h"
#include "engine/ui/immediate_gui.h"

namespace {

constexpr float kLeft = 25, kWidth = 100, kHeight = 30;
constexpr float kResetTop = 480;

struct StateButton {
  float top;
  const char* state;
};
constexpr StateButton kStateButtons[] = {{20, "Walk"},   {60, "Run"},       {100, "Kute"},   {140, "Attack"},
                                         {180, "Idle"},  {220, "Skill"},    {260, "B_Idle"}, {300, "B_Dead"},
                                         {340, "B_Dow"}, {380, "B_Attack"}, {420, "Idle1"}};

}  // namespace

void KHGirlAnimControl::onStart() {
  // Both refs name the same live camera, so the pose to return to is kept by value in resetPos and
  // resetRot.
  cam = defaultCamTransform = engine::findWithTag("MainCamera");
  if (cam) {
    resetPos = cam->transform().position();
    resetRot = cam->transform().rotation();
  }
  fighter = engine::findWithTag("Player");
  if (fighter) fighter->transform().setPosition(engine::Vec3(0));
}

void KHGirlAnimControl::onGui() {
  if (engine::ui::guiRepeatButton({kLeft, kResetTop, kWidth, kHeight}, "Reset Scene")) {
    if (cam) cam->transform().setPositionAndRotation(resetPos, resetRot);
    if (fighter) fighter->transform().setPosition(engine::Vec3(0));
    if (animator) animator->play("Idle");
  }
  // The animator is tested after guiButton, so the whole column is drawn even without one.
  for (const auto& b : kStateButtons)
    if (engine::ui::guiButton({kLeft, b.top, kWidth, kHeight}, b.state) && animator) animator->play(b.state);
}
