// A visit to the shrine: the person walks to a spot before it, stands a moment, holds a prayer pose and
// goes back to free time.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/person/character.h"
#include "game/schedule/school_day.h"

using namespace school_day;

namespace {
using st = Character::st;

constexpr size_t kShrine = 13;
constexpr float kPaceMin = 2.5f, kPaceMax = 4;
constexpr float kAside = 3;   // m to either side of the shrine's spot
constexpr float kBehind = 3;  // m back from it along the world's z, never in front
constexpr float kStandMin = 1, kStandMax = 5;
constexpr float kPrayMin = 10, kPrayMax = 20;

float gameSeconds(float lo, float hi) { return speedDivided(engine::Random::range(lo, hi)); }
}  // namespace

engine::Routine Character::stateShrine() {
  co_await engine::nextFrame();
  speed = engine::Random::range(kPaceMin, kPaceMax);
  say("I'll go to\n the shrine", "去神社");
  const ObjectRef shrine = wayPoint(*this, kShrine);
  if (!shrine) {
    engine::log::once("shrine", "the shrine's way point is missing: #" + std::to_string(no) + " has free time instead");
    handOver(*this, st::freetime);
    co_return;
  }
  const engine::Vec3 spot = shrine->transform().position() + engine::Vec3(engine::Random::range(-kAside, kAside), 0,
                                                                          engine::Random::range(-kBehind, 0.0f));
  co_await startRoutine(move(spot, engine::kIdentity));

  personalSpace();
  showTalkText("");
  transform().setRotation(engine::kIdentity);
  if (anim) {
    anim->setFloat("speed", 0);
    anim->crossFade("idle", 0);
  }
  co_await engine::waitSeconds(gameSeconds(kStandMin, kStandMax));

  if (anim) anim->crossFade("Pose7", 0);
  isPoseDanceAnime = true;
  co_await engine::waitSeconds(gameSeconds(kPrayMin, kPrayMax));

  if (anim) anim->crossFade("idle", 0);
  handOver(*this, st::freetime);
}
