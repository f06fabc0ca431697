// Getting out of the way of a danger (state 2): a swinging weapon, a vehicle, a zombie. The person
// warns, may be run over, steps a few metres aside and goes back to free time.
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/vehicles.h"

namespace {

constexpr float kAside = 3;           // metres
constexpr float kAwayFromZombie = 5;  // metres, for anyone but a student
constexpr float kUnstuck = 6;         // metres, a new point when the way is blocked
constexpr float kPoll = 0.1f;         // real seconds
constexpr float kSwingFreeze = 3;     // game seconds
constexpr float kZombieFreeze = 1;
constexpr float kSettle = 1;

// Whether a vehicle at this speed runs the person over.
bool runsOver(int mobileNo, float speed) {
  switch (mobileNo) {
    case vehicle::scooter:
    case vehicle::motorbike: return speed > 3;
    case vehicle::jeep:
    case vehicle::car: return speed > 2;
    default: return false;
  }
}

void runOver(Character& c, Character& driver) {
  driver.setNowMurder();
  const bool sturdy = Character::isTeacher(c.type);
  const engine::Vec3 at = c.playerTorso ? c.playerTorso->transform().position() : c.transform().position();
  c.getDamage2(driver.no, "Spine", at, driver.transform().forward(), sturdy ? 10 : 50, sturdy ? 5 : 40);
}

void planAway(Character& c, float distance) {
  c.goal = {};
  c.goalPos = c.getEscapePos(distance);
}

// Holds the person still while the guard lasts. A hold cut short, when the person is sent elsewhere
// meanwhile, lets it go too: the next state's routine would otherwise wait on it for good.
engine::RoutineGuard holdStill(Character& c) {
  c.freeze = true;
  return engine::RoutineGuard([held = engine::Ref<Character>(&c)] {
    if (held && !held->isDead) held->freeze = false;
  });
}

void setOff(Character& c) {
  c.calcPath();
  c.isGoal = false;
  c.isGoal2 = false;
}

}  // namespace

engine::Routine Character::stateEscape2() {
  if (targetNo < 0) {
    // Sent off with nobody to avoid: a step aside is all it needs.
    engine::log::warn("escape2 target<0");
    planAway(*this, kAside);
    setOff(*this);
    while (!isGoal && !isGoal2) co_await engine::waitSeconds(kPoll);
    state = st::freetime;
    newGoalTanomu = true;
    co_return;
  }
  const int d = targetNo;
  goal = {};
  isCrouch = false;
  stackPoint = 0;
  startRoutine(EmotionMarkMoving("Warn", no));
  if (anim) {
    anim->setBool("SitDown", false);
    anim->setBool("SitDown2", false);
  }

  Character* danger = Main::personAt(d);
  if (danger && danger->nowSwing) {
    LookAtNow(d);
    say("Be careful!", "危险");
    {
      const engine::RoutineGuard still = holdStill(*this);
      co_await engine::waitSeconds(kSwingFreeze / Main::speed4);
    }
    planAway(*this, kAside);
  } else if (danger && danger->isMobile) {
    say("Be careful!", "危险");
    if (danger->speed < 2) LookAtNow(d);
    if (main && main->caniOS() && runsOver(danger->mobileNo, danger->speed)) runOver(*this, *danger);
    if (isDead) co_return;
    planAway(*this, kAside);
  } else if (danger && kind::isZombie(danger->type)) {
    LookAtNow(d);
    say("Is that\n a Zombie?!\nRun!", "是僵尸。");
    {
      const engine::RoutineGuard still = holdStill(*this);
      co_await engine::waitSeconds(kZombieFreeze / Main::speed4);
    }
    goal = {};
    goalNo = -1;
    if (type == kind::student) getEscapeGoalPos();
    else
      goalPos = getEscapePos(kAwayFromZombie);
  } else {
    LookAtNow(d);
  }

  setOff(*this);
  while (true) {
    co_await engine::waitSeconds(kPoll);
    if (isGoal) {
      LookAtNow(d);
      co_await engine::waitSeconds(kSettle / Main::speed4);
      state = st::freetime;
      newGoalTanomu = true;
      co_return;
    }
    if (isGoal2) {
      goalNo = -1;
      planAway(*this, kUnstuck);
      setOff(*this);
    }
  }
}
