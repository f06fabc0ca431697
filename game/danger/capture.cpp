// The chase of a culprit (state 4): the chaser shouts, then strikes, walks the culprit down or, for the
// police, shoots. Within reach it captures: a computer-driven culprit is held 10 s, the player's
// capture ends the game.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "game/danger/chase_rules.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

namespace {

constexpr float kStartPause = 3;  // game seconds between the shout and the chase
constexpr float kStuckPause = 3;  // game seconds a stuck chaser waits before planning again
constexpr float kReach = 0.7f;    // metres: the culprit is caught
constexpr float kFireRange = 20;  // metres: the police shoot at a culprit they see within this
constexpr float kHelpRange = 10;  // metres: the police see a fallen colleague within this
constexpr float kAimBeforeShot = 0.5f;
constexpr float kShotPauses[] = {3, 6};  // real seconds between two police shots
constexpr float kHold = 10;              // real seconds a computer-driven culprit is held
constexpr float kNewCaptureSpread = 1, kLateCaptureSpread = 1.5f;
constexpr float kCrouchBeside = 2;  // metres: the chaser crouches by the caught player
constexpr float kEmotionOnCapture = 50, kEmotionOnLateCapture = 10;

using st = Character::st;

void backToFreeTime(Character& c) {
  c.state = st::freetime;
  c.newGoalTanomu = true;
}

void crouch(Character& c, bool on) {
  if (c.anim) c.anim->setBool("Crouch", on);
}

bool strikesBlows(const Character& c) { return (c.type == kind::student && c.sex == 1) || kind::isDelinquent(c.type); }

bool canShoot(Character& c) { return c.type == kind::vuruzu && c.timer4 <= 0 && c.lookable(c.murderNo, kFireRange); }

void shoot(Character& c) {
  c.timer4 = engine::Random::range(kShotPauses[0], kShotPauses[1]);
  c.LookAtNow(c.murderNo);
  if (c.anim) c.anim->setTrigger("Fire");
  c.callLater(&Character::VuruzuFire, kAimBeforeShot);
}

// A fallen officer in sight that nobody attends yet.
int fallenColleague(Character& c) {
  const int body = c.GetNearestHumanDead();
  const Character* b = Main::personAt(body);
  if (!b || b->type != kind::vuruzu || b->targetedTeacher != -1 || !c.lookable(body, kHelpRange)) return -1;
  return body;
}

void planToCulprit(Character& c) {
  c.goal = {};
  c.goalNo = c.murderNo;
  c.calcPath();
  c.isGoal = false;
  c.isGoal2 = false;
}

// Up from the crouch with the hands down: the end of a computer-driven culprit's 10 s.
void release(Character& culprit) {
  culprit.wait = false;
  culprit.freeze = false;
  culprit.state = st::freetime;
  culprit.newGoal();
  culprit.isCrouch = false;
  if (culprit.anim) culprit.anim->setBool("APPREHENDED", false);
}

}  // namespace

engine::Routine Character::stateGotoCapture() {
  timer4 = 4;
  stackPoint = 0;
  if (murderNo < 0) {
    backToFreeTime(*this);
    co_return;
  }
  isCrouch = false;
  isSitdown = false;
  if (anim) {
    for (const char* pose : {"Crouch", "SitDown", "SitDown2"}) anim->setBool(pose, false);
  }
  LookAtTarget(murderNo);
  if (type == kind::vuruzu) say("Stop!", "停下来");
  else
    say("Stop right there." + getLname(murderNo), "等等ー\n" + getLname(murderNo));

  if (strikesBlows(*this)) {
    wait = false;
    planToCulprit(*this);
    co_await startRoutine(captureBlows());
    co_return;
  }
  isGoal = true;
  if (anim) anim->setFloat("speed", 0);
  personalSpace();
  co_await engine::waitSeconds(kStartPause / Main::speed4);
  co_await startRoutine(captureChase());
}

engine::Routine Character::captureChase() {
  if (liveCulprit(*this) < 0) {
    showTalkText("");
    backToFreeTime(*this);
    co_return;
  }
  AngryFace();
  LookAtTarget(murderNo);
  LookAtNow(murderNo);
  isGoal = false;
  isGoal2 = false;
  while (true) {
    if (!isDead && isGoal2) {
      if (canShoot(*this)) shoot(*this);
      else if (type != kind::vuruzu)
        co_await engine::waitSeconds(kStuckPause / Main::speed4);
    }
    if (murderNo >= 0) planToCulprit(*this);
    co_await engine::nextFrame();

    bool caught = false;
    while (!isGoal && !isGoal2 && state == st::gotoCapture && liveCulprit(*this) >= 0) {
      const float d = getDistance(murderNo);
      if (d < kReach) {
        caught = true;
        break;
      }
      if (type != kind::vuruzu) {
        speed = chaseSpeed(d);
      } else {
        speed = d > kFireRange ? 4.f : 1.5f;
        if (canShoot(*this)) {
          shoot(*this);
        } else if (const int body = fallenColleague(*this); body >= 0) {
          startRoutine(EmotionMarkMoving("Warn", no));
          goal = {};
          goalNo = -1;
          goalPos = Main::objectAt(body)->transform().position();
          calcPath();
          isGoal = false;
          isGoal2 = false;
          co_await startRoutine(helpFallenOfficer(body));
          continue;
        }
      }
      co_await engine::nextFrame();
    }
    if (caught || state != st::gotoCapture || murderNo < 0 || getDistance(murderNo) < kReach) break;
  }
  co_await startRoutine(captureCulprit());
}

engine::Routine Character::captureCulprit() {
  Character* culprit = Main::personAt(liveCulprit(*this));
  if (state != st::gotoCapture || !culprit) {
    showTalkText("");
    backToFreeTime(*this);
    co_return;
  }
  const int c = murderNo;
  if (c != people::player) {
    culprit->state = st::freetime;
    culprit->newGoal();
    culprit->say("Sorry", "对不起");
    culprit->wait = true;
    culprit->murderNo = -1;
    culprit->isCrouch = true;
    if (culprit->anim) culprit->anim->setBool("APPREHENDED", true);
    say("I got you!", "抓到了");
    crouch(*this, true);
    LookAtNow(c);
    for (const auto& other : Main::chcc) {
      if (!other || other.get() == this || other->isDead || other->isExit || other->state != st::gotoCapture ||
          other->murderNo != c)
        continue;
      other->murderNo = -1;
      other->state = st::freetime;
      other->newGoal();
    }
    // Held until the 10 s are up, or until this chase is cut short.
    const engine::Ref<Character> held(culprit);
    engine::RoutineGuard letGo([held] {
      if (held) release(*held);
    });
    co_await engine::waitSeconds(kHold);
    letGo.run();
    showTalkText("");
    crouch(*this, false);
    state = st::freetime;
    murderNo = -1;
    newGoalTanomu = true;
    co_return;
  }

  const bool already = Main::isGameOver;
  if (already) {
    say("I got you too!", "我也抓住了");
    emotion += kEmotionOnLateCapture;
  } else {
    say("I got you!", "抓到了");
    emotion += kEmotionOnCapture;
  }
  goal = {};
  goalPos = getEscapePos(already ? kLateCaptureSpread : kNewCaptureSpread);
  if (!already) culprit->captureReason = captureReason;
  Main::isGameOver = true;
  culprit->GameOver0();
  calcPath();
  isGoal = false;
  isGoal2 = false;
  while (!isGoal && !isGoal2) co_await engine::nextFrame();
  personalSpace();
  LookAtNow(c);
  lookTarget = c;
  LookAtTarget(c);
  if (getDistance(c) < kCrouchBeside) crouch(*this, true);
  // The chaser stays in the chase, still, while the game-over screen is up.
}
