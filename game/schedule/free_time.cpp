// Free time: what a person does when nothing else claims it. It sends people on to the shops, the
// outings and their own posts, and otherwise lets them settle on the campus or in the staff room.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/person/staff_room.h"
#include "game/schedule/free_time_choices.h"
#include "game/schedule/school_day.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "game/vocab/vehicles.h"

using namespace school_day;

namespace {
using st = Character::st;
constexpr int kCafeMoney = 150;
constexpr float kCafeHunger = 20;
constexpr int kCafeBelow = 1000;
constexpr float kSettleMin = 1, kSettleMax = 4;
constexpr float kPoliceStopMin = 5, kPoliceStopMax = 10;
constexpr float kCrowdStopMin = 5, kCrowdStopMax = 15, kCrowdStuckMin = 3, kCrowdStuckMax = 5;
constexpr int kCrowdTries = 3;  // walks to one target that end short before another is drawn
constexpr float kPoliceRoam = 3, kCrowdRoam = 10;
constexpr int kPolicePostBelow = 100;  // of 1000: a police officer checks one of the two posts
constexpr size_t kShopPoint = 0, kPolicePostA = 23, kPolicePostB = 20;

void switchNow(Character& person, int state) {
  person.state = state;
  person.newGoal();
}

// Where the staff sit in free time: the clerk at the shop, the others in the staff room; anyone else
// keeps its goal.
Character::ObjectRef staffSeat(const Character& person) {
  switch (person.type) {
    case kind::clerk: return clerkChair();
    case kind::principal: return staff_room::chair(staff_room::principalSeat);
    case kind::lecturer: return staff_room::chair(staff_room::lecturerSeat);
    default: break;
  }
  const int k = person.no - Main::TeacherStartNo;
  if (k < 0 || k >= Main::classMax) return person.goal;
  return staff_room::chair(k);
}
}  // namespace

engine::Routine Character::stateFreeTime() {
  if (type == kind::vuruzu && isMobile && mobileNo == vehicle::helicopter) co_await startRoutine(stateVuruzu2());
  if (no != people::player || Main::Auto) ItemInventryToHand();

  if (inBasement) {
    handOver(*this, st::basement);
    co_return;
  }
  if (holdsEither(*this, "HairTicket", "HairUndoTicket")) {
    switchNow(*this, st::barber);
    co_return;
  }
  if (holdsEither(*this, "ClothTicket", "ClothUndoTicket")) {
    switchNow(*this, st::clothes);
    co_return;
  }
  const bool goesOut = kind::isSchool(type) && type != kind::nurse;
  if (goesOut && main && free_time::outingTime(*main)) {
    const bool holiday = free_time::isHoliday(*main);
    handOver(*this, free_time::outingState(*this, holiday, engine::Random::range(0, holiday ? 5000 : 4000)));
    co_return;
  }
  stackPoint = 0;
  isCrouch = false;

  if (type == kind::vuruzu) {
    co_await startRoutine(freeTimePoliceWander());
    co_return;
  }
  if (type == kind::naoko) {
    handOver(*this, no == people::clothesShopNaoko ? st::clothes : st::cafeMaid);
    co_return;
  }
  if (money >= kCafeMoney && hungry > kCafeHunger && engine::Random::range(0, 10000) < kCafeBelow) {
    cafeType = -1;
    handOver(*this, st::cafe);
    co_return;
  }
  switch (type) {
    case kind::crowd: co_await startRoutine(freeTimeCrowdWander()); co_return;
    case kind::crowd2: {
      showTalkText("");
      goalNo = -1;
      goal = directorPoint(*this, kShopPoint);
      planWalk(*this);
      while (!isGoal && !isGoal2) co_await engine::nextFrame();
      if (isGoal && goal && goal->name() == "shop") sitAt(*this, *goal);
      co_return;
    }
    case kind::hairdresser: handOver(*this, st::barber); co_return;
    case kind::badGirl:
    case kind::badBoy: handOver(*this, st::bad); co_return;
    case kind::divaz: handOver(*this, st::divaz); co_return;
    default: break;
  }

  co_await engine::waitSeconds(speedDivided(engine::Random::range(kSettleMin, kSettleMax)));
  if (anim) anim->setFloat("speed", 0);
  switch (type) {
    case kind::student:
      co_await startRoutine(freeTimeUniformChange());
      co_await startRoutine(freeTimeCampusLoop());
      break;
    case kind::classTeacher:
    case kind::clerk:
    case kind::principal:
    case kind::lecturer:
      goal = staffSeat(*this);
      co_await startRoutine(freeTimeStaffLoop());
      break;
    case kind::nurse: co_await startRoutine(freeTimeNurseLoop()); break;
    default: co_await startRoutine(freeTimeCampusLoop()); break;
  }
}

engine::Routine Character::freeTimePoliceWander() {
  while (true) {
    goal = {};
    goalNo = -1;
    const ObjectRef postA = directorPoint(*this, kPolicePostA), postB = directorPoint(*this, kPolicePostB);
    engine::Vec3 target;
    if (postA && engine::Random::range(0, 1000) < kPolicePostBelow) target = postA->transform().position();
    else if (postB && engine::Random::range(0, 1000) < kPolicePostBelow)
      target = postB->transform().position();
    else
      target = getEscapePos(kPoliceRoam);
    if (main && main->caniOS() && postB && target == postB->transform().position()) target = getEscapePos(kPoliceRoam);
    goalPos = target;
    planWalk(*this);
    while (true) {
      if (isGoal) {
        co_await engine::waitSeconds(speedDivided(engine::Random::range(kPoliceStopMin, kPoliceStopMax)));
        co_await engine::nextFrame();
        break;
      }
      if (isGoal2) {
        co_await engine::nextFrame();
        break;
      }
      if (state != st::freetime) co_return;
      co_await engine::nextFrame();
    }
  }
}

engine::Routine Character::freeTimeCrowdWander() {
  while (true) {
    goal = {};
    goalNo = -1;
    const engine::Vec3 target = getEscapePos(kCrowdRoam);
    goalPos = target;
    planWalk(*this);
    // A target whose every walk ends short (across a wall from the mesh it was drawn on) would hold
    // the walker there for good: after a few tries it draws another.
    int triesLeft = kCrowdTries;
    while (!isGoal && triesLeft > 0) {
      if (isGoal2) {
        co_await engine::waitSeconds(speedDivided(engine::Random::range(kCrowdStuckMin, kCrowdStuckMax)));
        if (--triesLeft == 0) break;
        goalPos = target;
        planWalk(*this);
      } else {
        co_await engine::nextFrame();
      }
    }
    if (isGoal) co_await engine::waitSeconds(speedDivided(engine::Random::range(kCrowdStopMin, kCrowdStopMax)));
  }
}
