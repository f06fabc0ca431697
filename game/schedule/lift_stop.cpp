// The walk to the chair lift's boarding stop; the person waits there until a car takes it up.
#include "engine/core/log.h"
#include "game/person/character.h"
#include "game/schedule/school_day.h"
#include "game/schedule/ski.h"

using namespace school_day;

namespace {
constexpr float kSkiAreaFrom = 130;  // world z
constexpr float kWalkSpeed = 5;
}  // namespace

engine::Routine Character::stateLiftStop1() {
  const ObjectRef stop = wayPoint(*this, ski::kLiftStop);
  if (!stop) {
    engine::log::once("no lift stop", "the chair lift has no boarding stop way point: skiers stay where they are");
    co_return;
  }
  if (transform().position().z < kSkiAreaFrom) say("I'll go to\nski area.", "快到家了");
  speed = kWalkSpeed;
  co_await startRoutine(gotoPosBias(stop->transform().position()));
  personalSpace();
}
