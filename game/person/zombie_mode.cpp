// A zombie's own frame step: back into its hunting state, run over by the player's fast vehicles,
// perception once a second, and the walk its hunting routine planned.
#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/person/mode_steps.h"
#include "game/vocab/kinds.h"
#include "game/vocab/vehicles.h"

namespace {
constexpr float kRunOverSpeed = 3.0f;
constexpr float kRunOverDistance = 1.5f;
constexpr float kRunOverPower = 50.0f;
constexpr float kRunOverDamage = 30.0f;
constexpr float kReplanPeriod = 1.5f;
constexpr float kGoalMoved = 1.0f;
constexpr float kCornerReached = 0.2f;
constexpr float kCrawlFactor = 0.3f;
constexpr float kHungerPerStep = 0.1f;

// Only the heavy, fast vehicles knock a zombie down: scooter, jeep, car and motorbike.
bool runsOver(int mobileNo) {
  return mobileNo == vehicle::scooter || mobileNo == vehicle::jeep || mobileNo == vehicle::car ||
         mobileNo == vehicle::motorbike;
}

// All four flags are written each time, so a walk or crawl from the frame before cannot linger
// beside the new one.
void setZombieFlags(Character& c, bool walk, bool crawl) {
  if (!c.anim) return;
  c.anim->setBool("Zombie", true);
  c.anim->setBool("ZomEat", false);
  c.anim->setBool("ZomWalk", walk);
  c.anim->setBool("ZomCrawl", crawl);
}
}  // namespace

// Each frame starts with the walking flags off and turns one on only when a walk follows, so every
// early return leaves the zombie standing.
void Character::Zombie() {
  const float dt = engine::Time::frameTime();
  setZombieFlags(*this, false, false);
  if (no == playerNo) {
    playerStatusUpdate();
    speed = 2;
  }
  // zombieWalk takes the same speed * dt off again when it steps: at speed 2 and 0.02 s, 0.04 is
  // added here and spent there. Standing still, or on a deck, the zombie keeps the gain.
  power = std::clamp(power + speed * dt, 0.0f, 100.0f);
  hungry = std::clamp(hungry, 0.0f, 100.0f);

  const int huntingState = type == kind::zombieGirl ? st::zombie2 : st::zombie;
  // Either hunting state is accepted as it is; from any other, running routines are stopped before
  // the new goal is chosen, and walking waits for a later frame.
  if (state != st::zombie && state != st::zombie2) {
    stopAllRoutines();
    state = huntingState;
    newGoal();
    return;
  }

  if (zombieRunOver()) return;

  if (timerFast <= 0 && mode_steps::lookAround(*this)) {
    LookNearestCharacter();
    LOD();
  }

  if (isGoal || _stateInfo == "ZomAttack" || _stateInfo == "ZomEat" || speed == 0) return;
  setZombieFlags(*this, !isCrouch, isCrouch);
  if (isPoseDanceAnime) {
    if (anim) anim->crossFade("idle", 0);
    isPoseDanceAnime = false;
  }
  if (isBus) zombieWalkOnDeck();
  else
    zombieWalk();
}

// True means the blow was dealt, and Zombie() ends the frame on it. Speed must be above 3 and
// distance below 1.5; the exact values do not count.
bool Character::zombieRunOver() {
  const Character* player = Main::personAt(playerNo);
  if (!player || !player->isMobile || !runsOver(player->mobileNo) || player->speed <= kRunOverSpeed ||
      getDistance(playerNo) >= kRunOverDistance)
    return false;
  if (!playerTorso)
    engine::log::once("zombie torso " + std::to_string(no),
                      "zombie #" + std::to_string(no) + " has no torso bone; the blow lands at its feet");
  const engine::Vec3 hitPoint = playerTorso ? playerTorso->transform().position() : transform().position();
  getDamage2(playerNo, "Spine", hitPoint, player->transform().forward(), kRunOverPower, kRunOverDamage);
  return true;
}

// On a moving deck everything is in the deck's own coordinates, and the zombie stays on its floor.
void Character::zombieWalkOnDeck() {
  const float dt = engine::Time::frameTime();
  engine::Transform& t = transform();
  if (goalNo >= 0 && goal) {
    // The goal's local position is used without conversion, so it must share the zombie's parent
    // for the two to be comparable.
    const engine::Vec3 g = goal->transform().localPosition();
    goalPos = engine::Vec3(g.x, rideFloorY, g.z);
  }
  engine::Vec3 local = t.localPosition();
  if (engine::distance(local, goalPos) < mode_steps::kArrival) {
    isGoal = true;
    if (mode_steps::animating(*this)) anim->setFloat("speed", 0);
  } else {
    const engine::Quat facing = mode_steps::yawToward(local, goalPos, t.localRotation());
    t.setLocalRotation(engine::slerp(t.localRotation(), facing, dt * mode_steps::kTurnRate * Main::speed4));
    engine::Vec3 toward = goalPos - local;
    toward.y = 0;
    // The length test keeps normalize from dividing by zero when the goal lies straight above or
    // below.
    if (glm::length(toward) > 1e-6f) local += glm::normalize(toward) * dt * speed * Main::speed2 * Main::speed4;
    // A goal beyond the edge cannot draw the zombie off the deck. With rideRangeX at 1.2, x stays
    // from -1.2 to 1.2; the ranges must not be negative, as clamp needs its low bound first.
    local.x = std::clamp(local.x, -rideRangeX, rideRangeX);
    local.z = std::clamp(local.z, -rideRangeZ, rideRangeZ);
  }
  local.y = rideFloorY;
  t.setLocalPosition(local);
}

void Character::zombieWalk() {
  const float dt = engine::Time::frameTime();
  engine::Transform& t = transform();
  if (timer <= 0) {
    timer = kReplanPeriod;
    // A goal that has shifted by less than 1 keeps the old path, though the arrival test below
    // still uses its live position.
    if (goal && engine::distance(goal->transform().position(), goalPos) >= kGoalMoved) {
      goalPos = goal->transform().position();
      goal = {};
      calcPath();
    }
  }

  const engine::Vec3 target = goalNo >= 0 && goal ? goal->transform().position() : goalPos;
  const engine::Vec3 here = t.position();
  if (engine::distance(mode_steps::onFloorOf(here, target), target) < mode_steps::kArrival) {
    t.setPosition(target);
    isGoal = true;
    return;
  }

  // isGoal2 says the path is used up, isGoal that the target itself is reached. Only isGoal makes
  // Zombie() stop walking.
  if (path.empty()) {
    isGoal2 = true;
    if (mode_steps::animating(*this)) anim->setFloat("speed", 0);
    return;
  }
  // This must come after the empty test and before index is used, since a new path may be shorter
  // than the old one.
  mode_steps::clampCorner(*this);
  const engine::Vec3 corner = path[index];
  if (engine::distance(mode_steps::onFloorOf(here, corner), corner) < kCornerReached) {
    t.setPosition(corner);
    // With three corners index goes 0, 1, 2, and reaching the last sets isGoal2 instead of running
    // past the end.
    if (index < static_cast<int>(path.size()) - 1) ++index;
    else
      isGoal2 = true;
    return;
  }
  // Walking along the current facing while turning makes chases curve instead of cutting corners.
  const engine::Quat toward = mode_steps::yawToward(here, corner, t.rotation());
  const engine::Quat turned = engine::slerp(t.rotation(), toward, dt * mode_steps::kTurnRate * Main::speed4);
  const engine::Vec3 facing = t.forward();
  const engine::Vec3 toCorner = glm::normalize(corner - here);
  // Sideways movement follows the facing, while height follows the corner, so slopes and stairs
  // are climbed even before the turn is finished.
  engine::Vec3 direction(facing.x, toCorner.y, facing.z);
  if (glm::length(direction) > 1e-6f) direction = glm::normalize(direction);
  float step = dt * speed * Main::speed2 * Main::speed4;
  if (isCrouch) step *= kCrawlFactor;
  t.setPositionAndRotation(here + direction * step, turned);
  // The cost ignores the crawl factor: at speed 2 and 0.02 s, with both speed factors at 1, a
  // crawler covers 0.012 instead of 0.04 but pays the full 0.04.
  power -= speed * dt;
  hungry += speed * dt * kHungerPerStep;
}
