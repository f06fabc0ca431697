// Cleaning time: students sweep around their own desks with a deck brush until club time switches
// them; everybody else has free time.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/director/object_names.h"
#include "game/person/character.h"
#include "game/schedule/school_day.h"
#include "game/vocab/kinds.h"

using namespace school_day;

namespace {
using st = Character::st;

constexpr const char* kBrush = "deckbrush";
constexpr float kStuck = 3, kStuckExtra = 1;  // game seconds, then real ones
constexpr float kSweepRadius = 2;             // metres round the desk
constexpr float kSweepSpeedMin = 0.3f, kSweepSpeedMax = 1;
constexpr float kSweepMin = 5, kSweepMax = 15;  // game seconds at one spot
constexpr float kUnstickMin = 3, kUnstickMax = 5;

float sweepPause(float lo, float hi) { return speedDivided(engine::Random::range(lo, hi)); }

void sweeping(Character& person, bool on) {
  if (person.anim) person.anim->setBool("Sanity", on);
}

// The brush is the routine's prop, so the dispatcher takes it away at the next switch.
void takeBrush(Character& person) {
  if (person.tempItem) engine::destroy(person.tempItem.get());
  auto brush = engine::Templates::create(kBrush);
  if (!brush) {
    engine::log::once("deckbrush missing", "the template \"deckbrush\" is missing: students sweep empty-handed");
    return;
  }
  removeCloneSuffix(brush.get());
  person.itemEquipRightHand(brush.get());
  person.tempItem = brush;
}
}  // namespace

engine::Routine Character::stateCleanSchool() {
  if (type != kind::student) {
    handOver(*this, st::freetime);
    co_return;
  }
  const ObjectRef desk = getMyDesk(no);
  if (!desk) {
    engine::log::once("cleaning desk " + std::to_string(no),
                      "#" + std::to_string(no) + " has no desk to clean at: it waits for club time");
    co_return;
  }

  say("Let's clean", "打扫");
  isSitdown = false;
  if (anim) anim->setBool("SitDown", false);
  goal = desk;
  goalNo = -1;
  planWalk(*this);
  while (!isGoal) {
    if (isGoal2) {
      co_await engine::waitSeconds(speedDivided(kStuck) + kStuckExtra);
      goal = getMyDesk(no);
      planWalk(*this);
    } else {
      co_await engine::nextFrame();
    }
  }

  const engine::Vec3 basePos = desk ? desk->transform().position() : transform().position();
  takeBrush(*this);
  while (true) {
    goal = {};
    goalNo = -1;
    goalPos = getEscapePos(basePos, kSweepRadius);
    speed = engine::Random::range(kSweepSpeedMin, kSweepSpeedMax);
    planWalk(*this);
    while (true) {
      while (!isGoal && !isGoal2) co_await engine::nextFrame();
      if (isGoal) break;
      // Stuck: sweep where it stands, then try the same spot again.
      sweeping(*this, true);
      co_await engine::waitSeconds(sweepPause(kUnstickMin, kUnstickMax));
      sweeping(*this, false);
      planWalk(*this);
    }
    sweeping(*this, true);
    co_await engine::waitSeconds(sweepPause(kSweepMin, kSweepMax));
    sweeping(*this, false);
  }
}
