// Riding a moving deck (the bus, the tram, a Ferris-wheel car): the rider strolls between spots on the
// deck's floor, in the deck's own coordinates, until the deck lets it off.
#include <algorithm>

#include "engine/core/random.h"
#include "game/person/character.h"
#include "game/schedule/school_day.h"

using namespace school_day;

namespace {
using st = Character::st;

constexpr float kPaceMin = 0.4f, kPaceMax = 0.6f;
constexpr float kStepX = 2, kStepZ = 3;         // how far the next spot may lie across and along the deck
constexpr float kStandMin = 5, kStandMax = 10;  // game seconds at a spot

bool onDeck(const Character& c, const engine::Vec3& local) {
  return local.x >= -c.rideRangeX && local.x <= c.rideRangeX && local.z >= -c.rideRangeZ && local.z <= c.rideRangeZ;
}

void standOnFloor(Character& c) {
  engine::Vec3 p = c.transform().localPosition();
  p.y = c.rideFloorY;
  c.transform().setLocalPosition(p);
}

engine::Vec3 nextSpot(const Character& c) {
  return c.transform().localPosition() +
         engine::Vec3(engine::Random::range(-kStepX, kStepX), 0, engine::Random::range(-kStepZ, kStepZ));
}

// A rider past an edge (the deck may have set it down anywhere) is put back on that edge.
void keepOnDeck(Character& c) {
  engine::Vec3 p = c.transform().localPosition();
  if (onDeck(c, p)) return;
  p.x = std::clamp(p.x, -c.rideRangeX, c.rideRangeX);
  p.z = std::clamp(p.z, -c.rideRangeZ, c.rideRangeZ);
  p.y = c.rideFloorY;
  c.transform().setLocalPosition(p);
}
}  // namespace

engine::Routine Character::stateMobile() {
  if (isBus) {
    goal = {};
    goalNo = -1;
    goalPos = engine::Vec3(0, rideFloorY, 0);
    standOnFloor(*this);
  }
  while (isBus) {
    speed = engine::Random::range(kPaceMin, kPaceMax);
    keepOnDeck(*this);
    co_await engine::nextFrame();
    co_await engine::nextFrame();

    engine::Vec3 spot = nextSpot(*this);
    while (isBus && !onDeck(*this, spot)) {
      co_await engine::nextFrame();
      spot = nextSpot(*this);
    }
    if (!isBus) break;
    goalPos = engine::Vec3(spot.x, rideFloorY, spot.z);
    isGoal = isGoal2 = false;

    while (isBus && !isGoal && !isGoal2) {
      standOnFloor(*this);
      co_await engine::nextFrame();
    }
    if (!isBus) break;
    keepOnDeck(*this);
    standOnFloor(*this);
    co_await engine::waitSeconds(speedDivided(engine::Random::range(kStandMin, kStandMax)));
  }
  // Off the deck without the deck letting it off (the player's person stepping down from it): its
  // position is no longer the deck's, and free time takes over.
  handOver(*this, st::freetime);
}
