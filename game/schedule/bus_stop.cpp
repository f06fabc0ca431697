// Waiting at the bus stops: the person walks to the stop and stands there in its state until the bus
// takes it aboard.
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/person/character.h"
#include "game/schedule/school_day.h"

using namespace school_day;

namespace {
constexpr size_t kSeaStop = 29;     // the stop for the bus to the sea
constexpr size_t kReturnStop = 30;  // the stop for the way back
constexpr float kPaceMin = 2, kPaceMax = 3;
}  // namespace

engine::Routine Character::waitForBus(bool toSea) {
  say("I'll go to\nbus stop.", "去公交车站");
  speed = engine::Random::range(kPaceMin, kPaceMax);
  const ObjectRef stop = wayPoint(*this, toSea ? kSeaStop : kReturnStop);
  if (!stop) {
    engine::log::once("bus stop " + std::to_string(toSea), std::string("the ") + (toSea ? "sea" : "return") +
                                                               " bus stop is missing: #" + std::to_string(no) +
                                                               " waits where it stands");
    co_return;
  }
  co_await startRoutine(gotoPosBias(stop->transform().position()));
  if (stop) transform().setRotation(stop->transform().rotation());
  personalSpace();
  if (toSea) say("I'll go to\nsea.", "去海边");
  else
    showTalkText("");
}

engine::Routine Character::stateBusstop1() { return waitForBus(true); }

engine::Routine Character::stateBusstop2() { return waitForBus(false); }
