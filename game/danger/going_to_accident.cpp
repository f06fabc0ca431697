// Going to an accident (state 3): the attendant of a reported body walks to the spot, turns to the
// nearest body it sees on the way, claims it and then revives or buries it. One attendant deals with a
// body at a time; the teachers leave a claimed body to whoever claimed it, and every body to the nurse.
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/render/mesh_renderer.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

namespace {

constexpr float kStandFirst = 3;  // game seconds before setting out
constexpr float kSeeBodies = 15;  // metres
constexpr float kKneelReach = 3;  // metres: farther from the body on arrival, the attendant gives up
constexpr float kKneel = 5;       // game seconds by the body before the death is announced
constexpr float kAnnounce = 5;    // game seconds after the announcement
constexpr float kBeforeHeal = 1;
constexpr float kBurial = 6;

float gameSeconds(float s) { return s / Main::speed4; }

void setGoingOn(Character& c) {
  c.calcPath();
  c.isGoal = false;
  c.isGoal2 = false;
}

void crouch(Character& c, bool on) {
  c.isCrouch = on;
  if (c.anim) c.anim->setBool("Crouch", on);
}

void leaveIt(Character& c) {
  c.say("I'll Leave it\n to you", "我把这件事交给你办");
  crouch(c, false);
}

// The body is hidden for good; the person keeps its slot and counts as gone.
void bury(Character& body) {
  body.targetedTeacher = -1;
  for (engine::render::MeshRenderer* r : {body.skinRender.get(), body.myHair.get(), body.myHair2.get(),
                                          body.myHair3.get(), body.myMegane.get(), body.armBand.get()})
    if (r) r->setEnabled(false);
  body.isExit = true;
}

// The player lets go of a body an attendant is about to deal with.
void takeFromPlayer(int body) {
  Character* player = Main::personAt(people::player);
  if (!player || (player->isDrag != body && player->isDrag2 != body)) return;
  player->dragDisConnect(body);
  if (player->isDrag == body) player->isDrag = -1;
  if (player->isDrag2 == body) player->isDrag2 = -1;
}

// The nurse, and whoever attends a police officer or a shop assistant, brings the body back to life.
bool revives(const Character& attendant, const Character& body) {
  return attendant.no == Main::nurseNo || body.type == kind::vuruzu || body.type == kind::naoko;
}

bool claimedByNurse(const Character& body) {
  const Character* claimer = Main::personAt(body.targetedTeacher);
  return claimer && claimer->type == kind::nurse;
}

}  // namespace

engine::Routine Character::stateGotoAccident() {
  // The body this attendant has claimed, while the claim is its own doing: an attendant taken away
  // by another switch gives the body up, so that the next one is not sent off to leave it.
  auto claimed = std::make_shared<int>(-1);
  engine::RoutineGuard giveUp([claimed, self = no] {
    if (Character* body = Main::personAt(*claimed); body && body->targetedTeacher == self) body->targetedTeacher = -1;
  });
  co_await startRoutine(attendAccident(claimed));
  *claimed = -1;  // what the attendance ended with stays as it is
  NormalFace();
  crouch(*this, false);
  deadNo = murderNo = -1;
  state = st::freetime;
  newGoalTanomu = true;
}

engine::Routine Character::attendAccident(std::shared_ptr<int> claimed) {
  stackPoint = 0;
  if (murderNo >= 0 || deadNo < 0) co_return;
  crouch(*this, false);
  if (anim) {
    anim->setBool("SitDown", false);
    anim->setBool("SitDown2", false);
    anim->setFloat("speed", 0);
  }
  isGoal = true;
  personalSpace();
  co_await engine::waitSeconds(gameSeconds(kStandFirst));

  goal = {};
  const auto reported = Main::objectAt(deadNo);
  if (!reported) co_return;
  goalPos = reported->transform().position();
  goalNo = -1;
  setGoingOn(*this);

  int n = -1;
  while (n < 0) {
    const Character* body = Main::personAt(deadNo);
    if (!body || body->isExit) co_return;
    const int seen = GetNearestHumanDead();
    if (const Character* dead = Main::personAt(seen); dead && lookable(seen, kSeeBodies)) {
      if (kind::isStaffButNurse(type) && dead->type == kind::vuruzu) co_return;
      if (dead->targetedTeacher != -1 && no != Main::nurseNo && type != kind::vuruzu) {
        leaveIt(*this);
        co_return;
      }
      startRoutine(EmotionMarkMoving("Warn", seen));
      goal = {};
      goalNo = n = seen;
      setGoingOn(*this);
      break;
    }
    // At the reported spot with no body in sight, or stuck on the way there.
    if (isGoal || isGoal2 || isDead) co_return;
    co_await engine::nextFrame();
  }

  while (!isGoal && !isGoal2) {
    if (isDead || !Main::personAt(n)) co_return;
    co_await engine::nextFrame();
  }
  if (isGoal2 || !Main::personAt(n) || getDistance(n) > kKneelReach) co_return;
  crouch(*this, true);
  personalSpace();
  LookAtNow(n);
  co_await engine::waitSeconds(gameSeconds(kKneel));

  Character* body = Main::personAt(n);
  if (!body) co_return;
  if (body->targetedTeacher != -1 && kind::isStaffButNurse(type)) {
    leaveIt(*this);
    co_return;
  }
  say("Oh My Gosh\n" + getName(n) + " is Dead!\n", getName(n) + "先生死了");
  body->targetedTeacher = no;
  *claimed = n;
  co_await engine::waitSeconds(gameSeconds(kAnnounce));

  takeFromPlayer(n);
  body = Main::personAt(n);
  if (!body) co_return;
  if (revives(*this, *body)) {
    say("I heal " + getName(n), getName(n) + "治疗了他们。");
    co_await engine::waitSeconds(gameSeconds(kBeforeHeal));
    if (Character* healed = Main::personAt(n)) co_await healed->startRoutine(healed->Heal(n));
    co_return;
  }
  if (!body->isDead) co_return;
  if (claimedByNurse(*body)) {
    leaveIt(*this);
    co_return;
  }
  if (!body->skinRender) co_return;
  say("I buried the body.", "尸体被埋葬了。");
  co_await engine::waitSeconds(gameSeconds(kBurial));
  // A body the nurse brought back to life meanwhile is not buried alive.
  body = Main::personAt(n);
  if (body && body->isDead) bury(*body);
}
