// The changing rooms: into the costume of the club or of today's physical education, and back into
// the school uniform before going home.
#include <string>

#include "game/director/main.h"
#include "game/person/character.h"
#include "game/schedule/school_day.h"
#include "game/vocab/activities.h"
#include "game/vocab/kinds.h"

using namespace school_day;

namespace {
using st = Character::st;
constexpr float kStuck = 5, kStuckExtra = 1;
using activity::Activity;

// Every activity from tennis to the tea ceremony (1 to 10) is played in its costume or, without one,
// in the school uniform.
bool dressedFor(Character& person, const Activity& played) {
  const int costume = played.costumeFor(person.sex);
  return costume < 0 ? person.isUniform(person.no) : person.cosNo == costume;
}

void sayCostume(Character& person, int costume) {
  switch (costume) {
    case 1:
    case 3: person.say("I changed to swimsuit", "换上泳衣"); break;
    case 2: person.say("I changed to jersey", "换上体操服"); break;
    case 5: person.say("I changed to the gym suit", "换上体操服"); break;
    case 11: person.say("I changed to karate suit", "换上空手道服"); break;
    default: break;
  }
}

std::string clubName(const std::vector<std::string>& names, int number) {
  return number >= 0 && number < static_cast<int>(names.size()) ? names[number] : "";
}

void announceLocker(Character& person, int number) {
  const std::string en = person.taikuNo != 0 ? " class\nI'll go to my locker" : " club \nI'll go to my locker";
  person.say(clubName(person.clubNameE, number) + en, clubName(person.clubNameJ, number) + "我要去我的储物柜");
}
}  // namespace

engine::Routine Character::goToChangingLocker(ObjectRef locker) {
  if (!locker) co_return;  // logged where it was looked up; the change happens where the person is
  const engine::Vec3 target = inFrontOf(*locker);
  while (true) {
    goal = {};
    goalNo = -1;
    goalPos = target;
    planWalk(*this);
    standUpAnimator(*this);
    while (!isGoal && !isGoal2) co_await engine::nextFrame();
    if (isGoal) break;
    co_await engine::waitSeconds(speedDivided(kStuck) + kStuckExtra);
  }
  if (!locker) co_return;
  LookAtNow(locker.get());
  openChangingLockerDoor(locker);
  co_await engine::waitSeconds(clothesChangeTime());
}

engine::Routine Character::stateLocker() {
  if (type > kind::student) {
    handOver(*this, st::freetime);
    co_return;
  }
  const int number = taikuNo != 0 ? taikuNo : clubNo;
  const Activity* played = activity::of(number);
  if (!played) {
    // Nothing to change into: leaving in this state would only bring it back to the locker.
    handOver(*this, st::freetime);
    co_return;
  }
  if (dressedFor(*this, *played)) {
    handOver(*this, played->state);
    co_return;
  }
  announceLocker(*this, number);
  const ObjectRef locker = changingLocker(*this);
  co_await startRoutine(goToChangingLocker(locker));
  dropBag();

  const int costume = played->costumeFor(sex);
  if (costume < 0) {
    setSchoolUniform();
    say("I changed to jersey", "换上制服");
  } else {
    if (sex == 0 && costume != kBathTowel) {  // girls change under a towel first
      putOnCostume(*this, kBathTowel);
      say("I changed to bath towel", "换上浴巾");
      co_await engine::waitSeconds(clothesChangeTime());
    }
    putOnCostume(*this, costume);
    sayCostume(*this, costume);
  }
  closeDoor(changingLockerDoor(locker));
  handOver(*this, played->state);
}

engine::Routine Character::stateLocker2() {
  if (type > kind::student) {
    handOver(*this, st::freetime);
    co_return;
  }
  if (isUniform(no)) {
    handOver(*this, st::gotoGate2);
    co_return;
  }
  say("I'll go to my locker", "我要去我的储物柜");
  co_await startRoutine(changeBackAtLocker(changingLocker(*this)));
  handOver(*this, st::gotoGate2);
}

engine::Routine Character::changeBackAtLocker(ObjectRef locker) {
  co_await startRoutine(goToChangingLocker(locker));
  if (sex == 0) {
    putOnCostume(*this, kBathTowel);
    say("I changed to bath towel", "换上浴巾");
    co_await engine::waitSeconds(clothesChangeTime());
  }
  setSchoolUniform();
  say("I changed to uniform", "换上制服");
  closeDoor(changingLockerDoor(locker));
}
