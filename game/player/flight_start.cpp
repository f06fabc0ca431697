// R held on foot takes off: a hop where the settings say R jumps, a flight otherwise. Once in the
// air the flight line keeps the player up; the frame always goes on.
#include "engine/nav/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/player/animator_params.h"

namespace {

constexpr int kRJumps = 1;        // the settings' flyMode
constexpr float kLiftOff = 0.6f;  // metres the flight starts above the ground

}  // namespace

void Character::flightStartLine() {
  if (!main) return;
  Main& m = *main;
  if (isMobile || isSki || m.inPrecra || isStraddle != -1 || !m.buttonRdown() || isJump || isJump2) return;
  isCrouch = isSitdown = false;
  for (const char* pose : {"Crouch", "Sleep", "SitDown", "SitDown2", "SitDown3", "CrouchAim", "Swim", "Aim", "AimP"})
    animBool(anim, pose, false);
  if (agent && agent->enabled()) agent->setEnabled(false);
  if (cc && !cc->enabled()) cc->setEnabled(true);
  if (m.env1.flyMode == kRJumps) {
    animTrigger(anim, "Jump");
    isJump = false;
    isJump2 = true;
    startRoutine(Jump(no));
    return;
  }
  animFloat(anim, "speed", 0);
  animInt(anim, "FlyMove", 1);
  isJump = true;
  isJump2 = false;
  if (cc && cc->enabled()) cc->move(engine::vec3::up * kLiftOff);
}
