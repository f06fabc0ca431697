// State 22, the hunt of every zombie but the zombie girl: a victim is stared at, chased and bitten;
// without one the zombie walks to its master or roams, pausing 4 s at each arrival.
#include "engine/core/random.h"
#include "engine/routine/routine.h"
#include "game/danger/zombie_steps.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/activities.h"
#include "game/vocab/kinds.h"

namespace {
using namespace zombie_steps;

constexpr float kTick = 0.2f;
constexpr float kPause = 4;
constexpr float kStare = 2;
constexpr float kRetarget = 6;  // loses 0.1 a tick: some 12 s of chasing before a new search
constexpr float kRetargetStep = 0.1f;
constexpr float kRoamFactor = 0.5f;
constexpr float kMasterFactor = 1, kMasterAfterPauseFactor = 2.5f;
constexpr float kChaseFrom = 0.6f, kChaseTo = 0.8f;
constexpr float kAthleteFactor = 1.1f;  // a turned tennis player or swimmer runs faster

// Draws a new speed at each call. On day 12 the base is 1.9, so a chase runs at 1.14 to 1.52, and
// up to about 1.67 with the athlete factor.
float chaseSpeed(const Character& z, float base) {
  float speed = engine::Random::range(kChaseFrom, kChaseTo) * base;
  if (z.type == kind::zombified && (z.clubNo == activity::tennis || z.clubNo == activity::swimming))
    speed *= kAthleteFactor;
  return speed;
}

void hideBalloon(Character& z) { z.showTalkText(""); }

void lookAtVictim(Character& z, int victim) {
  z.lookTarget = victim;
  z.LookAtTarget(victim);
  // Zeroed last, so the weight starts from 0 whatever LookAtTarget left in it.
  z.lookWeight = 0;
}

// Growls and sets off after the victim; false when no walk to it could be planned.
bool setOff(Character& z, int victim, float base) {
  growl(z);
  z.speed = chaseSpeed(z, base);
  growlSound(z);
  walkTo(z, victim);
  // On failure the new speed and the old arrival flags are left standing. The caller must follow
  // with roam, which sets both.
  if (!planned(z)) return false;
  clearArrival(z);
  return true;
}

// The loop alternates between arrival, which waits, and tick, which decides. The other steps carry
// on after a bite, a stare or a pause, and lead back to arrival.
enum class Step { tick, arrival, afterBite, afterStare, afterPause };
}  // namespace

engine::Routine Character::stateZombie() {
  speed = 0;
  isGoal = true;
  co_await engine::waitSeconds(kPause);

  // Read once, so a change of day does not alter the speed of a hunt already running. Without a
  // director day 0 gives 1.
  const float base = baseSpeed(main ? main->day : 0);
  int victim = searchVictim(*this);
  if (victim >= 0) {
    growl(*this);
    growlSound(*this);
    lookAtVictim(*this, victim);
    speed = chaseSpeed(*this, base);
    walkTo(*this, victim);
  } else {
    hideBalloon(*this);
    roam(*this, kRoamFactor * base);
  }
  if (!planned(*this)) {
    hideBalloon(*this);
    roam(*this, kRoamFactor * base);  // the victim stays chosen
  }
  clearArrival(*this);
  float retarget = kRetarget;
  co_await engine::waitSeconds(kTick);

  Step step = Step::arrival;
  while (true) {
    switch (step) {
      case Step::tick: {
        // The bite is tested before anything else, so neither the master nor an expired countdown
        // can call the zombie off a victim within reach.
        if (victim >= 0 && stillHuman(victim) && getDistance(victim) < kBiteReach) {
          co_await startRoutine(ZombieAttack(victim));
          step = Step::afterBite;
          break;
        }
        // A zombie without a victim stands near its master: the flag sends it into the pause of
        // the arrival step.
        if (victim < 0 && zomMaster >= 0 && getDistance(zomMaster) < kMasterNear) {
          isGoal = true;
          step = Step::arrival;
          break;
        }
        retarget -= kRetargetStep;
        // A victim that has died or turned forces a search at once, without waiting for the
        // countdown. stillHuman must come first, since it also proves that personAt gives a person
        // to read isDead from.
        if (retarget > 0 && (victim < 0 || (stillHuman(victim) && !Main::personAt(victim)->isDead))) {
          step = Step::arrival;
          break;
        }
        retarget = kRetarget;
        // Finding the same victim again does not count, so a chase that has used up its 60 ticks
        // breaks off here for the master or for roaming.
        if (const int found = searchVictim(*this); found >= 0 && found != victim) {
          victim = found;
          lookAtVictim(*this, victim);
          speed = 0;
          co_await engine::waitSeconds(kStare);
          step = Step::afterStare;
          break;
        }
        // A zombie whose goal is already its master roams instead of planning the same walk again.
        if (zomMaster >= 0 && goalNo != zomMaster) {
          walkTo(*this, zomMaster);
          if (length > 0) {
            speed = kMasterFactor * base;
            clearArrival(*this);
            step = Step::arrival;
            break;
          }
        }
        // The same test as in growl, so the balloon is hidden here just for the kinds that growl
        // with text.
        if (type > kind::zombieMan) hideBalloon(*this);
        victim = -1;
        roam(*this, kRoamFactor * base);
        step = Step::arrival;
        break;
      }
      case Step::arrival:
        if (isGoal) {
          personalSpace();
          hideBalloon(*this);
          speed = 0;
          co_await engine::waitSeconds(kPause);
          step = Step::afterPause;
        } else {
          // This wait paces the tick step; without it tick and arrival would alternate forever
          // within one frame.
          co_await engine::waitSeconds(kTick);
          step = Step::tick;
        }
        break;
      // Pauses whatever isGoal says. The bitten victim's number is still held here, but afterPause
      // replaces it before tick can use it.
      case Step::afterBite:
        personalSpace();
        hideBalloon(*this);
        speed = 0;
        co_await engine::waitSeconds(kPause);
        step = Step::afterPause;
        break;
      case Step::afterStare:
        // The victim may have become unreachable during the stare; it is then dropped and the
        // zombie roams.
        if (!setOff(*this, victim, base)) {
          victim = -1;
          roam(*this, kRoamFactor * base);
        }
        step = Step::arrival;
        break;
      case Step::afterPause: {
        step = Step::arrival;
        // Unlike in tick, the same victim may be taken up again, and the zombie sets off without a
        // stare.
        if (const int found = searchVictim(*this); found >= 0) {
          victim = found;
          if (!setOff(*this, victim, base)) roam(*this, kRoamFactor * base);  // the victim stays chosen
          co_await engine::waitSeconds(kTick);
          break;
        }
        victim = -1;
        if (zomMaster >= 0 && goalNo != zomMaster) {
          // The arrival flag is left alone, so a zombie that was standing by its master pauses
          // once more.
          if (getDistance(zomMaster) < kMasterNear) {
            co_await engine::waitSeconds(kTick);
            break;
          }
          walkTo(*this, zomMaster);
          // planned would accept riding a deck; here a rider roams instead of walking to its
          // master.
          if (!isBus && length > 0) {
            speed = kMasterAfterPauseFactor * base;
            clearArrival(*this);
            co_await engine::waitSeconds(kTick);
            break;
          }
        }
        roam(*this, kRoamFactor * base);
        co_await engine::waitSeconds(kTick);
        break;
      }
    }
  }
}
