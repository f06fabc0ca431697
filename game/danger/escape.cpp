// A witness of a killer or of a body (state 1): startled, it stares, flees, and passes the news to
// the first person it meets on the way: a student is told to run as well, staff and the police get a
// report. Then it goes back to free time.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

namespace {

constexpr int kStareFrames[] = {20, 80};  // frames, not seconds: shorter at a higher frame rate
constexpr float kWitnessFlight = 4;       // metres: how far a witness who is no student runs
constexpr float kLookAround = 0.5f;       // real seconds between looks for somebody to tell
constexpr float kPleadToStaff = 4;        // game seconds between the alarm and the culprit's name
constexpr float kPleadAboutBody = 2;

void setOffForGoal(Character& c) {
  c.calcPath();
  c.isGoal = false;
  c.isGoal2 = false;
}

void faceWhatWasSeen(Character& c) { c.LookAtNow(c.murderNo >= 0 ? c.murderNo : c.deadNo); }

// Up to the person told, who gets a surprised witness in front of it.
void turnToListener(Character& c, int listener) {
  c.personalSpace();
  c.LookAtNow(listener);
  if (c.anim) c.anim->setTrigger("Surprised");
}

void tellToRun(Character& witness, Character& student) {
  const std::string culprit = witness.getName(witness.murderNo);
  witness.say("Escape from " + culprit, culprit + "逃跑");
  if (Character* player = Main::personAt(witness.playerNo)) {
    const std::string me = witness.getName(witness.no), them = witness.getName(student.no);
    player->showMessage(Main::pickText(me + " told " + them + " to escape.", me + "说" + them + "叫他逃跑"));
  }
  student.murderNo = witness.murderNo;
  student.deadNo = witness.deadNo;
  student.newGoal0(Character::st::escape, {});
}

}  // namespace

engine::Routine Character::stateEscape() {
  isCrouch = false;
  stackPoint = 0;
  const bool sawSomething = murderNo >= 0 || deadNo >= 0;
  if (!sawSomething) engine::log::warn("stateEscape error");
  isGoal = true;
  if (anim) {
    anim->setBool("SitDown", false);
    anim->setBool("SitDown2", false);
    anim->setFloat("speed", 0);
  }
  personalSpace();
  if (sawSomething) startRoutine(EmotionMarkMoving("Warn", no));
  if (anim) anim->setTrigger("Surprised");

  co_await engine::nextFrame();  // the animator takes the trigger at the end of the frame
  while (isAnime("Surprised")) {
    faceWhatWasSeen(*this);
    co_await engine::nextFrame();
  }
  for (int stare = engine::Random::range(kStareFrames[0], kStareFrames[1]); stare > 0; --stare) {
    faceWhatWasSeen(*this);
    co_await engine::nextFrame();
  }

  say("Oh, my gosh", "哎呀");
  goal = {};
  if (type == kind::student) getEscapeGoalPos();
  else
    goalPos = getEscapePos(kWitnessFlight);
  setOffForGoal(*this);

  while (true) {
    if (isGoal || isGoal2 || (murderNo < 0 && deadNo < 0)) {
      if (murderNo >= 0) LookAtNow(murderNo);
      state = st::freetime;
      newGoalTanomu = true;
      co_return;
    }
    const int n = GetNearest();
    Character* other = Main::personAt(n);
    const bool tellsOfKiller = murderNo >= 0 && other && n != murderNo && other->murderNo < 0;
    const bool tellsOfBody =
        murderNo < 0 && deadNo >= 0 && other && isTeacher(other->type) && other->murderNo < 0 && other->deadNo < 0;
    if (tellsOfKiller || tellsOfBody) {
      goal = Main::objectAt(n);
      setOffForGoal(*this);
      while (!isGoal && !isGoal2 && Main::objectAt(n)) co_await engine::nextFrame();
      other = Main::personAt(n);
    }
    if (tellsOfKiller && other && murderNo >= 0) {
      turnToListener(*this, n);
      if (other->type == kind::student && other->murderNo < 0) {
        tellToRun(*this, *other);
      } else if (kind::isStaff(other->type) && other->murderNo < 0) {
        const int culprit = murderNo;
        other->report(culprit, deadNo, no);
        say(getFname(n) + "Teacher! It is serious!", getFname(n) + "老师!不得了!");
        co_await engine::waitSeconds(kPleadToStaff / Main::speed4);
        say(getName(culprit) + " killed.", getName(culprit) + "击败他！");
      } else if (other->type == kind::vuruzu && other->murderNo < 0) {
        other->report(murderNo, deadNo, no);
        say(getName(murderNo) + " killed.", getName(murderNo) + "击败他！");
      }
    } else if (tellsOfBody && other) {
      turnToListener(*this, n);
      const int body = deadNo;
      other->report(-1, body, no);
      if (other->type == kind::vuruzu) {
        say(getName(body) + " was killed!", getName(body) + "先生被击败了！");
      } else {
        say(getFname(n) + "Teacher! It's serious!", getFname(n) + "老师!不得了！");
        co_await engine::waitSeconds(kPleadAboutBody / Main::speed4);
        say(getName(body) + " was killed", getName(body) + "先生被击败了！");
      }
    }
    co_await engine::waitSeconds(kLookAround);
  }
}
