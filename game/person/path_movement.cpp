// Walking: computer-driven people set their own position every frame along the planned corners, at
// a chased person, on a moving deck or through the air; no physics or agent drives them.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/person/mode_steps.h"
#include "game/vocab/activities.h"
#include "game/vocab/kinds.h"
#include "game/vocab/vehicles.h"

namespace {
constexpr float kCornerReached = 0.3f;
constexpr float kReplanMoved = 1;  // a goal person this far from the goal point is walked to anew
constexpr float kHumanReplanPeriod = 1, kZombieReplanPeriod = 3;
// Compared with the height part of a unit vector, so 0.1 is a slope of about six degrees.
constexpr float kSlope = 0.1f;  // vertical part of the walking direction on a ramp

constexpr float kTalkMoodRate = 0.5f;  // per second in a conversation
constexpr float kTalkShownWithin = 8;

constexpr float kRotorSpin = 3;
constexpr float kWheelSpin = 600;
constexpr float kHelicopterSpeed = 3, kHelicopterEscortSpeed = 1.5f, kHelicopterLandingSpeed = 1;
constexpr float kHelicopterSlowWithin = 2;
const engine::Vec3 kHoverAbove{0, 6, 0};
constexpr float kHoverAhead = 4;

constexpr float kChaseStraight = 1.5f;
constexpr float kChaseStraightNotJumping = 2;

constexpr std::array<std::string_view, 9> kResetBools = {"Piano",    "BlackBoard", "Sleep", "SitDown", "SitDown2",
                                                         "SitDown3", "typing",     "Bath",  "Sanity"};
// Animations a walker lets finish before it moves.
constexpr std::array<std::string_view, 9> kHoldingStates = {"SitDown", "SitDown2", "Greet", "Greet2", "Surprised",
                                                            "Joy",     "damage",   "Sad",   "Fire"};
// Someone still getting up from a seat is held in place until the transition is over.
constexpr std::array<std::string_view, 4> kHoldingTransitions = {"SitDown -> idle", "SitDown2 -> idle",
                                                                 "SitDown -> Walk", "SitDown -> Run"};

template <size_t N>
bool contains(const std::array<std::string_view, N>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Takes off a single turn, which is enough while one frame adds less than 360: 361 becomes 1.
float wrapDegrees(float a) { return a >= 360 ? a - 360 : a; }

// The yaw that faces along `d`, or none when d is vertical.
bool yawToward(const engine::Vec3& d, engine::Quat& out) {
  if (d.x == 0 && d.z == 0) return false;
  out = engine::euler(0, glm::degrees(std::atan2(d.x, d.z)), 0);
  return true;
}

void spin(engine::SceneObject* part, const engine::Vec3& axis, float degrees) {
  if (part) part->transform().setLocalRotation(part->transform().localRotation() * engine::angleAxis(degrees, axis));
}
}  // namespace

// Handles the cases in order, and most of them end the call: talk, standing still, seat and pose,
// flight, deck, close chase, replanning, arrival, and last one step toward the current corner. The
// animation speed is zeroed first and raised again only past the early returns, so whoever is held
// back does not walk on the spot.
void Character::followPath() {
  const float dt = engine::Time::frameTime();
  const auto stepLength = [this, dt] { return dt * speed * Main::speed2 * Main::speed4; };
  const auto stopAnimation = [&] {
    if (mode_steps::animating(*this)) anim->setFloat("speed", 0);
  };
  stopAnimation();

  // Comes before the returns for talking and waiting, so the rotors keep turning while the
  // helicopter hovers at its goal.
  if (isMobile && mobileNo == vehicle::helicopter && BikeZenrin) {
    bikeAngle = wrapDegrees(bikeAngle + kRotorSpin * dt);
    spin(BikeZenrin.get(), {0, 0, 1}, bikeAngle);
    spin(BikeKourin.get(), {1, 0, 0}, bikeAngle);
  }

  // Talking lifts the mood at any distance; only the balloon and the turning of the head depend on
  // the camera being near.
  if (isCommunicate && talkingNo >= 0) {
    emotion += kTalkMoodRate * dt;
    if (distCamera < kTalkShownWithin && Baloon) {
      Baloon->setActive(true);
      if (Fukidasi) Fukidasi->setActive(true);
      LookAtNow(talkingNo);
      LookAtTarget(talkingNo);
    }
    return;
  }
  // Once isGoal is set, the checks for a goal person who moved on are not reached either, so the
  // flag must be cleared before this person follows again.
  if (wait || speed == 0 || isGoal) return;

  if (isMobile) {
    if (anim) anim->setBool("SitDown", true);
    if (mobileNo == vehicle::motorbike && BikeZenrin && BikeKourin) {
      bikeAngle = wrapDegrees(bikeAngle + speed * dt);
      // At speed 2 and a frame of 0.02 seconds the wheels turn by 24 degrees.
      const engine::Vec3 roll(speed * kWheelSpin * dt, 0, 0);
      BikeZenrin->transform().rotate(roll);
      BikeKourin->transform().rotate(roll);
    }
  } else if (mode_steps::animating(*this)) {
    anim->setBool("Crouch", isCrouch);
    for (std::string_view b : kResetBools) anim->setBool(b, false);
    // Returns before any movement, and the same test runs again next frame until the animation has
    // finished.
    if (anim->getBool("SitDown") || anim->getBool("SitDown2") || contains(kHoldingStates, _stateInfo) ||
        contains(kHoldingTransitions, _transitionInfo))
      return;
    // The flag is cleared with the fade, so that the fade is not restarted on every frame of the
    // walk.
    if (isPoseDanceAnime) {
      anim->crossFade("idle", 0);
      isPoseDanceAnime = false;
    }
  } else if (anim) {
    // A disabled animator (someone far from the camera) still holds the seat flags of the pose it
    // stopped in, and the level of detail turns it off again every frame, so no stand-up would ever
    // play: the walker gets up at once.
    anim->setEnabled(true);
    anim->setBool("SitDown", false);
    anim->setBool("SitDown2", false);
    anim->setEnabled(false);
  }

  // Reached only after the holding test above, so a person still rising keeps its sitting and
  // sleeping flags.
  isSitdown = isSleep = false;
  if (ob1) ob1->setActive(false);
  if (ob2) ob2->setActive(false);
  // The same three factors as in stepLength(), so the animation and the ground covered scale
  // together.
  if (!isMobile && anim) anim->setFloat("speed", Main::speed4 * speed * Main::speed2);

  engine::Transform& t = transform();
  if (isMobile && mobileNo == vehicle::helicopter) {
    flyHelicopter(dt);
    return;
  }
  if (isBus) {
    walkOnDeck(dt);
    return;
  }

  const Character* goalPerson = Main::personAt(goalNo);
  // The last stretch of a capture leaves the planned path and heads for the person directly.
  if (state == st::gotoCapture && goal && goalNo >= 0) {
    const engine::Vec3 toGoal = goal->transform().position() - t.position();
    const float d = glm::length(toGoal);
    if (d < mode_steps::kArrival) {
      isGoal = true;
      stopAnimation();
      return;
    }
    const bool chasedJumps = goalPerson && goalPerson->isJump;
    // At a distance of 1.8 the chaser goes straight only if the other is not jumping; below 1.5 it
    // does so either way.
    if (d < kChaseStraight || (d < kChaseStraightNotJumping && !chasedJumps)) {
      engine::Quat facing;
      if (yawToward(toGoal, facing))
        t.setRotation(engine::slerp(t.rotation(), facing, dt * mode_steps::kTurnRate * Main::speed4));
      // Steps along its own facing rather than at the target, so a chaser still turning runs in a
      // curve. The height part comes from the target, and normalizing keeps the step length
      // unchanged.
      engine::Vec3 dir = t.forward();
      dir.y = toGoal.y / d;
      t.setPosition(t.position() + engine::normalized(dir) * stepLength());
      return;
    }
  }

  const bool livingGoalPerson = goal && goalPerson && !goalPerson->isDead;
  // A goal person who walked on more than a metre from the goal point is walked to anew.
  const auto goalPersonMoved = [&] {
    const engine::Vec3 target = goal->transform().position() + goalBias;
    return engine::distance(mode_steps::onFloorOf(goalPos, goal->transform().position()), target) > kReplanMoved;
  };
  // The timer is set again even if the person has not moved, so the comparison runs once per
  // period: 1 for humans, 3 for the others.
  if (timer <= 0 && livingGoalPerson) {
    timer = kind::isHuman(type) ? kHumanReplanPeriod : kZombieReplanPeriod;
    if (goalPersonMoved()) {
      calcPath();
      return;
    }
  }
  // For a living goal person the block above has just reset the timer, so this one serves club
  // goals that have no such person. It needs its own test of goal, which goalPersonMoved() reads
  // without checking.
  if (timer <= 0 && goal && clubNo > activity::none &&
      (state == st::toTennisClub || state == st::toSwimmingClub || state == st::toBaskeClub)) {
    timer = kHumanReplanPeriod;
    if (goalPersonMoved()) {
      calcPath();
      return;
    }
  }

  if (engine::distance(mode_steps::onFloorOf(t.position(), goalPos), goalPos) < mode_steps::kArrival) {
    // Looks at the person's present place whatever the timer says. If the goal point is at x 5 and
    // the person now stands at x 7, the gap of 2 leads to a new path instead of a stop at the old
    // point.
    if (livingGoalPerson && engine::distance(goal->transform().position() + goalBias, goalPos) > kReplanMoved) {
      calcPath();
      return;
    }
    t.setPosition(goalPos);
    isGoal = true;
    stopAnimation();
    return;
  }
  // isGoal2 marks a route that ran out, as opposed to isGoal for a goal that was reached.
  if (path.empty()) {
    isGoal2 = true;
    stopAnimation();
    return;
  }

  const int last = static_cast<int>(path.size()) - 1;
  // Guards against an index left from a longer path: 5 on a path of three corners becomes 2. The
  // path is not empty here, so last is at least 0.
  index = std::clamp(index, 0, last);
  const engine::Vec3 corner = path[index];
  const engine::Vec3 here = t.position();
  // Reaching a corner uses up the frame; the walk to the next one starts with the following call.
  if (engine::distance(mode_steps::onFloorOf(here, corner), corner) < kCornerReached) {
    t.setPosition(corner);
    if (index < last) {
      NextPos = path[++index];
    } else {
      stopAnimation();
      isGoal2 = true;  // the path ended before the goal
    }
    return;
  }
  const engine::Vec3 dir = engine::normalized(corner - here);
  // A corner 10 away and 1.5 higher gives about 0.15 and counts as a ramp; one 0.5 higher gives
  // 0.05 and does not. Downhill counts too.
  isSakamichi = std::abs(dir.y) >= kSlope;
  engine::Quat facing = t.rotation();
  // The result can be ignored: for a corner straight above or below, facing keeps the present
  // rotation. Unlike in the chase, the turn is made at once.
  yawToward(dir, facing);
  t.setPositionAndRotation(mode_steps::stepToward(here, corner, stepLength()), facing);
  // Only steps along a planned path cost stamina and food; the close chase, the flight and the
  // deck have returned before this.
  if (state != st::afterSchool) walkingNeedsUpdate();
}

// Flies straight to goalPos in local coordinates, without a path. The speed is set afresh on every
// call, so the slowdown near the goal does not last once the goal moves away.
void Character::flyHelicopter(float dt) {
  speed = kHelicopterSpeed;
  if (const auto escorted = Main::objectAt(goalNo)) {
    speed = kHelicopterEscortSpeed;
    const engine::Transform& person = escorted->transform();
    // Worked out anew each frame, so the helicopter stays ahead of a walking person: for one at
    // (10, 0, 5) facing along z the goal is (10, 6, 9).
    goalPos = person.position() + kHoverAbove + kHoverAhead * person.forward();
  }
  engine::Transform& t = transform();
  const engine::Vec3 toGoal = goalPos - t.localPosition();
  const float d = glm::length(toGoal);
  if (d < mode_steps::kArrival) {
    isGoal = true;
    t.setLocalPosition(goalPos);
    return;
  }
  if (d < kHelicopterSlowWithin) speed = kHelicopterLandingSpeed;
  engine::Quat facing;
  if (yawToward(toGoal, facing)) t.setLocalRotation(engine::slerp(t.localRotation(), facing, dt * Main::speed4));
  t.setLocalPosition(t.localPosition() + toGoal / d * (dt * speed * Main::speed2 * Main::speed4));
}

// Works in local coordinates, so the walker is carried along as the vehicle moves. There is no
// path, only a straight line kept within the deck.
void Character::walkOnDeck(float dt) {
  engine::Transform& t = transform();
  if (goalNo >= 0 && goal) {
    // Both local positions are compared directly, so the goal must hang under the same parent as
    // the walker. Its height is replaced by the deck's.
    goalPos = goal->transform().localPosition() + goalBias;
    goalPos.y = rideFloorY;
  }
  const engine::Vec3 toGoal = goalPos - t.localPosition();
  if (glm::length(toGoal) < mode_steps::kArrival) {
    isGoal = true;
    if (anim) anim->setFloat("speed", 0);
  } else {
    engine::Quat facing;
    if (yawToward(toGoal, facing))
      t.setLocalRotation(engine::slerp(t.localRotation(), facing, dt * mode_steps::kTurnRate * Main::speed4));
    engine::Vec3 flat(toGoal.x, 0, toGoal.z);
    engine::Vec3 p = t.localPosition();
    // A goal that differs only in height leaves a zero vector, which has no direction to
    // normalize.
    if (glm::length(flat) > 0) p += engine::normalized(flat) * (dt * speed * Main::speed2 * Main::speed4);
    // With a rideRangeX of 2, a step to x 2.3 ends at 2, so a goal beyond the edge is approached
    // but not stepped out to.
    p.x = std::clamp(p.x, -rideRangeX, rideRangeX);
    p.z = std::clamp(p.z, -rideRangeZ, rideRangeZ);
    t.setLocalPosition(p);
  }
  // Done on arrival as well, so the feet stay on the deck's floor in either case.
  engine::Vec3 p = t.localPosition();
  p.y = rideFloorY;
  t.setLocalPosition(p);
}
