// Students and everyone else without a post in free time: out of costume at the locker, then round
// the campus or the town from seat to way point to friend.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/schedule/school_day.h"
#include "game/vocab/activities.h"
#include "game/vocab/kinds.h"
#include "game/world/chair.h"

using namespace school_day;

namespace {
using st = Character::st;
constexpr float kGirlsToLocker = 2;  // walking speed factor on the way to change
constexpr int kLibraryBelow = 500;
constexpr float kStuck = 10;
constexpr float kSettleMin = 3, kSettleMax = 6;
constexpr float kSeatJoy = 15, kToiletJoy = 15, kVisitJoy = 10;
constexpr float kSeatStayMin = 20, kSeatStayMax = 50;
constexpr float kTired = 30, kBreak = 20;
constexpr float kToiletStayMin = 10, kToiletStayMax = 30;
constexpr float kVisitStayMin = 2, kVisitStayMax = 5;
constexpr float kSideStep = 0.1f;
constexpr int kGreetBelow = 300;  // of 1000
constexpr float kSamePoint = 0.00001f;

// A small step to one side so that people who meet do not stand in one another.
void sideStep(Character& person) {
  const engine::Transform& t = person.transform();
  // Moves along the person's own right axis, at most 0.1 either way, so the facing does not
  // change.
  person.transform().setPosition(t.position() + t.right() * engine::Random::range(-kSideStep, kSideStep));
  person.personalSpace();
}

bool atOwnSeat(Character& person) {
  return nameHas(person.goal, "Chair") && person.goal == person.getMyDesk(person.no);
}

bool atToilet(const Character& person) {
  // The name alone is not enough: the walk must also have been aimed at the object's own position,
  // within a tolerance that only allows for rounding.
  return nameHas(person.goal, "Toilet03") &&
         glm::distance(person.goalPos, person.goal->transform().position()) <= kSamePoint;
}
}  // namespace

engine::Routine Character::freeTimeUniformChange() {
  if (type != kind::student || isUniform(no)) co_return;
  goal = {};
  if (sex == 0) speed = kGirlsToLocker;
  const ObjectRef locker = changingLocker(*this);
  if (!locker) co_return;
  co_await startRoutine(changeBackAtLocker(locker));
}

// Each round waits out a conversation, may hand over to the library or the council, then walks to
// a drawn goal and stays there according to what it is: a chair, a toilet, or otherwise a place or
// person to visit. It ends only by a hand-over or when the state changes during a walk.
engine::Routine Character::freeTimeCampusLoop() {
  while (true) {
    while (isCommunicate) {
      emotion += engine::Time::frameTime();
      co_await engine::nextFrame();
    }
    // A committee member goes at once, without a draw. For the others 500 of 10000 gives about one
    // chance in twenty, drawn anew each round.
    if (clubNo == activity::libraryCommittee || engine::Random::range(0, 10000) < kLibraryBelow) {
      handOver(*this, st::library);
      co_return;
    }
    // Relies on the council posts being numbered without a gap from president to treasurer.
    if (clubNo >= activity::councilPresident && clubNo <= activity::councilTreasurer) {
      handOver(*this, st::council);
      co_return;
    }
    getFreeTimeGoal();
    planWalk(*this);
    standUpAnimator(*this);
    while (!isGoal) {
      // Something else has switched the activity during the walk; leaving without a hand-over
      // keeps the state it set.
      if (state != st::freetime) co_return;
      // The walk ended short of the goal, so after a pause another goal is drawn instead of trying
      // the same one again.
      if (isGoal2) {
        co_await engine::waitSeconds(speedDivided(kStuck));
        getFreeTimeGoal();
        planWalk(*this);
      } else {
        co_await engine::nextFrame();
      }
    }

    if (nameHas(goal, "Chair")) {
      if (atOwnSeat(*this)) {
        chair* seat = chairOf(goal);
        lastSittingChair = seat;
        // A reserveNo of -1 means nobody has claimed the seat. The claim is written before the
        // first wait, so that a second person arriving meanwhile fails this check. If the seat is
        // claimed, the person does not sit and goes straight on to the tiredness check.
        if (seat && seat->reserveNo == -1) {
          seat->reserveNo = no;
          sitAt(*this, *goal->root());
          co_await engine::waitSeconds(speedDivided(engine::Random::range(kSettleMin, kSettleMax)));
          co_await startRoutine(stateGetItemFromDesk());
        }
      } else {
        sitAt(*this, *goal);
        updateSeat();
        emotion += kSeatJoy;
        say("It's fun", "很开心吧");
        for (float left = speedDivided(engine::Random::range(kSeatStayMin, kSeatStayMax)); left > 0;
             left -= engine::Time::frameTime())
          co_await engine::nextFrame();
      }
      if (power < kTired) {
        say("I take a break", "休息");
        co_await engine::waitSeconds(speedDivided(kBreak));
      }
    } else if (atToilet(*this)) {
      emotion += kToiletJoy;
      transform().setRotation(goal->transform().rotation());
      sideStep(*this);
      co_await engine::waitSeconds(speedDivided(engine::Random::range(kToiletStayMin, kToiletStayMax)));
    } else {
      emotion += kVisitJoy;
      sideStep(*this);
      if (goalNo >= 0) {
        personalSpace();
        LookAtNow(goalNo);
        if (anim) {
          // The second draw is made only when the first fails: 30% Greet, 0.7 x 0.3 = 21% Greet2,
          // and the remaining 49% no gesture.
          if (engine::Random::range(0, 1000) < kGreetBelow) anim->setTrigger("Greet");
          else if (engine::Random::range(0, 1000) < kGreetBelow)
            anim->setTrigger("Greet2");
        }
      }
      co_await engine::waitSeconds(speedDivided(engine::Random::range(kVisitStayMin, kVisitStayMax)));
    }
    // Some rounds reach this point without any wait, for instance at a claimed seat with enough
    // power. This frame guarantees that the loop gives control back at least once a round.
    co_await engine::nextFrame();
  }
}
