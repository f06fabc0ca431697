// State 36, the zombie girl's hunt: a search every 0.4 s, a short hesitation before a new victim and a
// fast chase; without a victim she walks to her master or roams, pausing at each arrival.
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/routine/routine.h"
#include "game/danger/zombie_steps.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/person/nearest_kinds.h"
#include "game/vocab/kinds.h"

namespace {
using namespace zombie_steps;

// The factors below multiply this base: she first roams at 0.88, roams at 1.2 after a pause, heads
// for her master at 2.0 and chases at 2.24.
constexpr float kBase = 0.8f;
constexpr float kTick = 0.4f;
constexpr float kRoamStartFactor = 1.1f, kRoamFactor = 1.5f;
constexpr float kChaseFactor = 2.8f;
constexpr float kMasterFactor = 2.5f;
// Game seconds: the hesitation before a new victim and the pause at an arrival.
constexpr float kHesitateFrom = 0.5f, kHesitateTo = 2;
constexpr float kPauseFrom = 1, kPauseTo = 4;

void chase(Character& z, int victim) {
  z.goal = {};
  clearArrival(z);
  walkTo(z, victim);
  z.speed = kChaseFactor * kBase;
}

// Each case picks the next step before it leaves the switch. Every way round the loop must pass a
// co_await, or the routine would spin without letting the frame end.
enum class Step { frame, search, next, afterPause };
}  // namespace

engine::Routine Character::stateZombie2() {
  int victim = -1;
  float tickTimer = kTick;
  roam(*this, kRoamStartFactor * kBase);
  co_await engine::nextFrame();

  Step step = Step::frame;
  while (true) {
    switch (step) {
      case Step::frame:
        tickTimer -= engine::Time::frameTime();
        step = Step::next;
        // Between searches a frame goes straight to next, so arrivals are still noticed every
        // frame.
        if (tickTimer > 0) break;
        tickTimer = kTick;
        step = Step::search;
        if (victim >= 0 && stillHuman(victim) && getDistance(victim) < kBiteReach) {
          isGoal = true;
          co_await startRoutine(ZombieAttack(victim));
          victim = -1;
          speed = 0;
          // With no victim left, this makes next pause, unless the search that follows finds
          // someone and chase clears the flag.
          isGoal = true;
        }
        break;
      case Step::search: {
        const int candidate = GetNearestWithin(nearest::human, kVictimSight);
        const bool passes = isVictim(*this, candidate);
        step = Step::next;
        // The victim already chosen is not hesitated over again, and one lost from sight stays
        // chosen: next keeps renewing the chase.
        if (passes && candidate != victim) {
          speed = 0;
          co_await engine::waitSeconds(engine::Random::range(kHesitateFrom, kHesitateTo) / Main::speed4);
          victim = candidate;
          chase(*this, victim);
          growlSound(*this);
        } else if (!passes && victim < 0 && zomMaster >= 0 && getDistance(zomMaster) < kMasterNear) {
          // Standing by the master counts as an arrival, so next pauses her instead of letting her
          // walk on.
          isGoal = true;
          co_await engine::nextFrame();
          step = Step::frame;
        }
        break;
      }
      case Step::next:
        if ((isGoal || isGoal2) && victim < 0) {
          personalSpace();
          speed = 0;
          co_await engine::waitSeconds(engine::Random::range(kPauseFrom, kPauseTo) / Main::speed4);
          step = Step::afterPause;
          break;
        }
        // Arriving with a victim still chosen means it was not bitten on the way, so the walk is
        // planned again.
        if (isGoal || isGoal2) chase(*this, victim);
        co_await engine::nextFrame();
        step = Step::frame;
        break;
      case Step::afterPause:
        step = Step::frame;
        // If the last walk already led to the master she roams; roam resets goalNo to -1, so a
        // later pause can send her back.
        if (zomMaster >= 0 && goalNo != zomMaster) {
          if (getDistance(zomMaster) < kMasterNear) {
            co_await engine::nextFrame();
            break;
          }
          walkTo(*this, zomMaster);
          // Without path corners the walk cannot start, and control falls through to roam, which
          // replaces the goal.
          if (length > 0) {
            clearArrival(*this);
            speed = kMasterFactor * kBase;
            co_await engine::nextFrame();
            break;
          }
        }
        roam(*this, kRoamFactor * kBase);
        co_await engine::nextFrame();
        break;
    }
  }
}
