// The physical measurement: the girls change into the gym suit at their lockers, queue at the nurse's
// room and are measured one at a time, height at the first station and weight at the second, then
// change back and go to free time. The nurse opens the stations once she is at her post.
#include <cstdio>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/director/main.h"
#include "game/director/people.h"
#include "game/person/character.h"
#include "game/schedule/school_day.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

using namespace school_day;

namespace {
using st = Character::st;
using engine::Vec3;

constexpr int kGymSuit = 5;
constexpr int kClosed = -2, kFree = -1;  // station values; otherwise the number of the girl at it
constexpr float kNurseWalk = 2.5f, kToStation = 0.6f, kBackToLocker = 2;
constexpr float kGirlWalkMin = 1, kGirlWalkMax = 2.5f;
constexpr float kPoll = 0.1f;                   // real seconds between looks at the stations
constexpr float kStep = 5, kStepExtra = 1;      // game seconds, then real ones
constexpr float kResult = 2, kResultExtra = 1;  // after a result is announced
constexpr float kBaseHeight = 158, kBaseWeight = 53;
constexpr float kPanicWeight = 54;
constexpr int kDraws = 10000, kTeaseAtMost = 4999;

float stepWait() { return speedDivided(kStep) + kStepExtra; }
float resultWait() { return speedDivided(kResult) + kResultExtra; }

std::string oneDecimal(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
  return text;
}

float heightOf(const Character& girl) { return (girl.height - 1) * kBaseHeight + kBaseHeight; }
float weightOf(const Character& girl) { return (girl.height - 1) * kBaseWeight + kBaseWeight; }

Character* theNurse() { return Main::objectAt(Main::nurseNo) ? Main::personAt(Main::nurseNo) : nullptr; }

void nurseSays(const std::string& english, const std::string& chinese) {
  if (Character* nurse = theNurse()) nurse->say(english, chinese);
}

// A measurement place, as the person found it at its start; logged once when the scene lacks it.
bool placeThere(const ObjectRef& place, const char* name) {
  if (place) return true;
  engine::log::once(std::string("measurement ") + name, std::string("the measurement's place /WayPoint/") + name +
                                                            " is missing: the measurement stops short of it");
  return false;
}

void walkTo(Character& person, const Vec3& point) {
  person.goal = {};
  person.goalNo = -1;
  person.goalPos = point;
  planWalk(person);
}

void takePlaceOf(Character& person, const engine::SceneObject& station) {
  person.transform().setPositionAndRotation(station.transform().position(), station.transform().rotation());
}

// Every other present student standing at the end of her walk: the queue and the waiting girls.
template <class F>
void forEachWaitingStudent(const Character& girl, F&& f) {
  forEachPresentLiving([&](Character& c) {
    if (&c != &girl && c.type == kind::student && c.isGoal) f(c);
  });
}

void closeStations() { Main::mesure1 = Main::mesure2 = kClosed; }
void freeStations() { Main::mesure1 = Main::mesure2 = kFree; }

// A nurse called away comes back as soon as a queueing girl notices.
void callNurseBack() {
  Character* nurse = theNurse();
  if (nurse && nurse->state != st::physicalMeasure) nurse->newGoal0(st::physicalMeasure, {});
}
}  // namespace

engine::Routine Character::statePhysicalMeasure() {
  if (sex == 1 || type > kind::lecturer) {
    handOver(*this, st::freetime);
    co_return;
  }
  if (type == kind::nurse) {
    co_await startRoutine(measurementNurse());
  } else if (type == kind::student) {
    co_await startRoutine(measurementGirl());
  }
}

engine::Routine Character::measurementNurse() {
  closeStations();
  if (placeThere(nurse, "nurse")) {
    walkTo(*this, nurse->transform().position());
    speed = kNurseWalk;
    while (!isGoal) co_await engine::nextFrame();
    transform().setPosition(goalPos);
  }
  say("Start \nPhisical Mesurement!", "身体测量\n开始啦");
  LookAtNow(people::player);
  freeStations();
  while (true) {
    if (Main::mesure1 >= 0) {
      LookAtNow(Main::mesure1);
    } else if (Main::mesure2 >= 0) {
      LookAtNow(Main::mesure2);
    }
    co_await engine::waitSeconds(kPoll);
  }
}

engine::Routine Character::measurementGirl() {
  speed = engine::Random::range(kGirlWalkMin, kGirlWalkMax);
  say("Phyical Mesurement\nI'll go to my locker", "身体测试\n去储物柜");
  ObjectRef ob = changingLocker(*this);
  co_await startRoutine(goToChangingLocker(ob));
  ObjectRef door = changingLockerDoor(ob);
  putOnCostume(*this, kBathTowel);
  say("I changed to bath towel", "换上浴巾");
  co_await engine::waitSeconds(stepWait());
  putOnCostume(*this, kGymSuit);
  say("I changed to the gym suit", "换上体操服");
  closeDoor(door);

  // The queue before the nurse's room, facing the height station.
  if (placeThere(nurse4, "nurse4")) {
    walkTo(*this, nurse4->transform().position());
    while (!isGoal) co_await engine::nextFrame();
    transform().setPosition(goalPos);
  }
  showTalkText("");
  personalSpace();
  if (placeThere(nurse2, "nurse2")) LookAtNow(nurse2->transform().position());

  while (true) {
    callNurseBack();
    if (Main::mesure1 == kFree) break;
    co_await engine::waitSeconds(kPoll);
  }
  Main::mesure1 = no;
  speed = kToStation;
  if (nurse2) {
    walkTo(*this, nurse2->transform().position());
    while (!isGoal) co_await engine::nextFrame();
  }
  say("Has my height\nincreased?", "我的身高增加了吗?？");
  forEachWaitingStudent(*this, [](Character& c) { c.showTalkText(""); });
  if (Character* n = theNurse()) n->showTalkText("");
  if (nurse2) takePlaceOf(*this, *nurse2);
  co_await engine::waitSeconds(stepWait());
  const std::string height = oneDecimal(heightOf(*this));
  nurseSays("your height is\n" + height + "cm", "身高" + height + "cm");
  co_await engine::waitSeconds(resultWait());

  // On to the weight station, keeping the height station meanwhile.
  while (Main::mesure2 != kFree) co_await engine::nextFrame();
  Main::mesure2 = no;
  speed = kToStation;
  if (placeThere(nurse3, "nurse3")) {
    walkTo(*this, nurse3->transform().position());
    while (!isGoal) co_await engine::nextFrame();
  }
  say("・・・", "・・・");
  if (nurse3) takePlaceOf(*this, *nurse3);
  co_await engine::waitSeconds(stepWait());
  const float weight = weightOf(*this);
  const std::string kg = oneDecimal(weight);
  nurseSays("Your weight is\n" + kg + "kg", "体重" + kg + "kg");
  if (weight >= kPanicWeight) {
    say("I’m \nfreaking out.", "我吓坏了");
    if (anim) anim->setTrigger("Sad");
    forEachWaitingStudent(*this, [](Character& c) {
      if (engine::Random::range(0, kDraws) <= kTeaseAtMost) c.say("You’re \nfreaking out.", "你吓坏了");
    });
  }
  co_await engine::waitSeconds(resultWait());

  nurseSays("Next!", "次");
  freeStations();
  showTalkText("");
  ob = changingLocker(*this);
  standUpAnimator(*this);
  speed = kBackToLocker;
  if (ob) {
    walkTo(*this, inFrontOf(*ob));
    while (!isGoal) co_await engine::nextFrame();
    LookAtNow(ob.get());
    openChangingLockerDoor(ob);
  }
  co_await engine::waitSeconds(stepWait());
  putOnCostume(*this, kBathTowel);
  say("I changed to bath towel", "换上浴巾");
  co_await engine::waitSeconds(stepWait());
  setSchoolUniform();
  say("I changed to uniform", "换上制服");
  closeDoor(changingLockerDoor(ob));
  handOver(*this, st::freetime);
}
