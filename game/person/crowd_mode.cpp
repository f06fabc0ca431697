// The crowd's own frame step: cheap walking along the planned corners, perception once a second near
// the camera, and a jump aside from the player's vehicle.
#include <array>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/person/mode_steps.h"

namespace {
constexpr float kDodgeSpeed = 2.0f;
constexpr float kDodgeDistance = 1.3f;
// Taken from this person's opinion of the player once per dodge, since Mob() skips the dodge while
// the state is escape2.
constexpr float kDodgeOpinion = -10.0f;
constexpr float kCornerReached = 0.3f;

// Animations a crowd person lets finish before it walks again.
constexpr std::array<std::string_view, 7> kHoldingStates = {"SitDown", "Greet",  "Greet2", "Surprised",
                                                            "Joy",     "damage", "Sad"};

// Reads anim without a null test, so the caller asks mode_steps::animating() first.
bool holdsStill(const Character& c) {
  if (c.anim->getBool("SitDown") || c._transitionInfo == "SitDown -> idle") return true;
  for (std::string_view s : kHoldingStates)
    if (c._stateInfo == s) return true;
  return false;
}
}  // namespace

void Character::Mob() {
  // livingFrame() returns right after Mob(), so the balloon and detail level updates of its later
  // stages have to be made here.
  if (timerFast <= 0) {
    updateKasa();
    if (mode_steps::lookAround(*this)) {
      LookNearestCharacter();
      BaloonUpdate();
      LOD();
    }
  }

  const Character* player = Main::personAt(playerNo);
  if (player && player->isMobile && state != st::escape2 && player->speed > kDodgeSpeed &&
      getDistance(playerNo) < kDodgeDistance) {
    targetNo = playerNo;
    say("Be carefull!", "小心");
    setReputation(no, playerNo, kDodgeOpinion);
    state = st::escape2;
    newGoal();
    return;
  }

  // A seated person is turned to match its goal on every frame and does nothing else.
  if (isGoal && goal && anim && _stateInfo == "SitDown") {
    transform().setRotation(goal->transform().rotation());
    return;
  }
  if (mode_steps::animating(*this)) anim->setFloat("speed", 0);
  if (isGoal || isCommunicate) return;
  if (mode_steps::animating(*this) && holdsStill(*this)) return;
  if (anim) anim->setBool("SitDown", false);
  if (wait) return;
  if (mode_steps::animating(*this)) {
    anim->setBool("Crouch", isCrouch);
    for (const char* pose : {"Sleep", "SitDown", "SitDown2", "SitDown3"}) anim->setBool(pose, false);
    anim->setFloat("speed", Main::speed4 * (speed * Main::speed2));
  }

  const engine::Vec3 here = transform().position();
  // The distance is measured after onFloorOf() has adjusted the position to the goal; on arrival
  // the person is set exactly on goalPos.
  if (engine::distance(mode_steps::onFloorOf(here, goalPos), goalPos) < mode_steps::kArrival) {
    transform().setPosition(goalPos);
    isGoal = true;
    return;
  }

  if (!path.empty()) {
    mode_steps::clampCorner(*this);
    const engine::Vec3 corner = path[index];
    // Within 0.3 m the person is put on the corner and index moves on by one per frame. With three
    // corners it goes 0, 1, 2, and reaching the last falls through to isGoal2.
    if (engine::distance(mode_steps::onFloorOf(here, corner), corner) >= kCornerReached) {
      if (isPoseDanceAnime) {
        if (anim) anim->crossFade("idle", 0);
        isPoseDanceAnime = false;
      }
      transform().setRotation(mode_steps::yawToward(here, corner, transform().rotation()));
      // Metres for this frame: at speed 1.5, both factors 1 and a frame of 0.02 s, the step is
      // 0.03.
      const float step = engine::Time::frameTime() * speed * Main::speed2 * Main::speed4;
      transform().setPosition(mode_steps::stepToward(here, corner, step));
      return;
    }
    transform().setPosition(corner);
    if (index < static_cast<int>(path.size()) - 1) {
      ++index;
      return;
    }
  }

  // Reached with no path at all or with its last corner done, while goalPos is still farther off
  // than kArrival.
  isGoal2 = true;
  if (mode_steps::animating(*this)) anim->setFloat("speed", 0);
}
