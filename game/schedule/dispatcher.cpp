// The one road of every activity switch: newGoal starts the dispatcher, which tidies up after the
// previous state, sets the new one's walk and runs its routine, and dispatches again on a hand-over.
#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/schedule/club_choice.h"
#include "game/schedule/dispatch_cleanup.h"
#include "game/schedule/lesson_end.h"
#include "game/schedule/school_day.h"
#include "game/schedule/state_routines.h"
#include "game/schedule/walking_pace.h"
#include "game/vocab/kinds.h"
#include "game/world/trump.h"

namespace {
using st = Character::st;

constexpr int kSpreadDraws = 100;
constexpr float kSpreadRadius = 1.5f, kSpreadAtLeast = 0.7f;
// Around a person met in free time, so that two visitors do not stand in one spot.
constexpr float kVisitSpreadRadius = 1, kVisitSpreadAtLeast = 0.3f;
bool isZombie(const Character& person) { return kind::isZombie(person.type); }

bool seatedAtCardGame(const Character& person) {
  const Main* director = person.main.get();
  if (!director || director->MiniGameMode <= 0 || !director->trumpGame) return false;
  const auto& seats = director->trumpGame->member;
  return std::find(seats.begin(), seats.end(), person.no) != seats.end();
}

engine::Vec3 drawSpread(Character& person, float radius, float atLeast) {
  engine::Vec3 bias{0};
  for (int i = 0; i < kSpreadDraws; ++i) {
    bias = person.getEscapePos(radius) - person.object().transform().position();
    if (glm::length(bias) > atLeast) break;
  }
  return bias;
}

engine::Vec3 goalSpread(Character& person) {
  if (stateSpreadsGoal(person.state)) return drawSpread(person, kSpreadRadius, kSpreadAtLeast);
  if (person.state == st::freetime && person.goalNo >= 0 && !person.goal)
    return drawSpread(person, kVisitSpreadRadius, kVisitSpreadAtLeast);
  return engine::Vec3{0};
}

float walkingSpeed(const Character& person) {
  float speed = isZombie(person) ? 0.7f : stateBaseSpeed(person, person.state);
  speed *= engine::Random::range(0.9f, 1.2f);
  if (person.sex == 1) speed *= 1.1f;
  if (person.isCrouch) speed *= 0.5f;
  return speed;
}

std::string stateLabel(int state) {
  const std::string_view name = st::name(state);
  return name.empty() ? std::to_string(state) : std::string(name);
}

void logStateWithoutRoutine(const Character& person) {
  engine::log::warn("#" + std::to_string(person.no) + " state" + stateLabel(person.state) +
                    " clubNo=" + std::to_string(person.clubNo) + "type=" + std::to_string(person.type) +
                    " no=" + std::to_string(person.no));
}
}  // namespace

void Character::newGoal() {
  if (isDead || isExit) return;
  if (no == playerNo && !Main::Auto) return;
  if (isCommunicate) stopTaklingEachOther();
  stopAllRoutines();
  startRoutine(eventSystem());
}

engine::Routine Character::eventSystem() {
  if (tempItem) engine::destroy(tempItem.get());
  if (!main)
    engine::log::once(
        "no director " + std::to_string(no),
        "#" + std::to_string(no) + " has no director: cafe seats, shop posts and the card game are not tidied");
  if (seatedAtCardGame(*this)) co_return;
  if (isIced || isRocked) co_return;

  while (true) {
    // A rider on a deck has no free time of its own: it rides on, also when an activity on board
    // (a fright, a talk) hands it over to free time, whose walks would lead it off the deck.
    if (isBus && state == st::freetime) state = st::mobile;
    releaseHolds(*this);
    if (isZombie(*this) && state != st::zombie && state != st::zombie2) co_return;
    if (isDead || isExit) co_return;
    while (freeze) co_await engine::nextFrame();
    leavePreviousActivity(*this);

    goalBias = goalSpread(*this);
    if (isCommunicate) stopTaklingEachOther();
    speed = walkingSpeed(*this);

    std::optional<engine::Routine> next = createStateRoutine(*this, state);
    if (statePlansPathAtOnce(state)) calcPath();

    if (state == st::finStudy || state == st::finStudyAll) {
      const bool last = state == st::finStudyAll;
      if (const float linger = endLesson(*this, last); linger > 0) co_await engine::waitSeconds(linger);
      state = last ? stateAfterLastLesson(*this) : st::freetime;
      next = createStateRoutine(*this, state);
    }

    if (state == st::gotoLocker && taikuNo != 0) {
      if (const int activity = activityStateWithoutLocker(*this); activity >= 0) {
        state = activity;
        next = createStateRoutine(*this, state);
      }
    }

    if (state == st::gotoGate2 && type == kind::student && !isUniform(no)) {
      state = st::gotoLocker2;  // changes back into uniform before leaving
      next = createStateRoutine(*this, state);
    } else if (state == -1) {
      engine::log::warn("state is -1 error");
      state = st::freetime;
      next = createStateRoutine(*this, state);
    } else if (!stateHasOwnRoutine(state)) {
      logStateWithoutRoutine(*this);
      if (isZombie(*this)) co_return;
      next = createStateRoutine(*this, st::freetime);  // the state itself is kept
    }

    newGoalTanomu = false;
    if (!next) co_return;  // no routine for this activity: the person stays in it until the next switch
    routine = startRoutine(std::move(*next));
    co_await routine;
    if (!newGoalTanomu) {
      routine = {};
      co_return;
    }
  }
}
