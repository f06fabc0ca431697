// A caught ball starts a game of catch: the catcher faces whoever threw it, takes a few steps and throws
// it back, which makes the thrower the next catcher; the game goes on until a ball misses.
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/danger/ball2.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/schedule/school_day.h"

using namespace school_day;

namespace {
using st = Character::st;
using engine::Vec3;

constexpr float kCatchMin = 2, kCatchMax = 3;  // game seconds, shortened by the game speed
constexpr float kFacingMin = 1, kFacingMax = 3;
constexpr float kFarThrower = 10;  // a thrower farther than this is walked up to
constexpr float kStepAside = 2;
constexpr float kWalkUpMin = 1.5f, kWalkUpMax = 3, kShuffleMin = 0.4f, kShuffleMax = 1.3f;
constexpr float kWindUp = 0.7f;  // real seconds from the swing to the ball leaving
constexpr float kAimAbove = 1;
constexpr float kStraightFlight = 5;  // seconds before the ball falls
constexpr float kThrowImpulse = 2;

void toFreeTime(Character& person) {
  person.targetNo = -1;
  handOver(person, st::freetime);
}

float waitBetween(float lo, float hi) { return speedDivided(engine::Random::range(lo, hi)); }

// The ball leaves the hand flying straight at a point 1 m above the thrower, caught by whoever it meets.
void throwBall(Character& person, engine::SceneObject& ball, const Vec3& thrower) {
  engine::Transform& t = ball.transform();
  t.setParent(nullptr, true);
  auto* body = ball.getComponent<engine::RigidBody>();
  if (body) {
    body->setUseGravity(false);
    body->setKinematic(false);
  }
  if (auto* sphere = ball.getComponent<engine::SphereCollider>()) sphere->setTrigger(false);
  t.lookAt(thrower + Vec3(0, kAimAbove, 0));
  if (auto* flight = ball.getComponent<ball2>()) {
    flight->owner = person.no;
    flight->timer = kStraightFlight;
  }
  if (body) body->addForce(t.forward() * kThrowImpulse, engine::ForceMode::Impulse);
  person.isItemHave = -1;
  person.holdItem = {};
}
}  // namespace

void Character::goCatchBall() {
  state = st::catchball;
  stopAllRoutines();
  startRoutine(eventSystem());
}

engine::Routine Character::stateCatchBall() {
  if (targetNo == -1) co_return;
  wait = true;
  LookAtNow(targetNo);
  co_await engine::waitSeconds(waitBetween(kCatchMin, kCatchMax));

  wait = false;
  if (targetNo == -1) co_return;
  const ObjectRef thrower = Main::objectAt(targetNo);
  if (!thrower) {
    // The thrower's slot was emptied (a removed zombie): there is nobody to throw back to.
    toFreeTime(*this);
    co_return;
  }
  isSitdown = false;
  if (anim) anim->setBool("Bath", false);
  goal = {};
  goalNo = -1;
  const Vec3 throwerAt = thrower->transform().position();
  if (engine::distance(throwerAt, transform().position()) > kFarThrower) {
    goalPos = getEscapePos(throwerAt, kStepAside);
    speed = engine::Random::range(kWalkUpMin, kWalkUpMax);
  } else {
    goalPos = getEscapePos(transform().position(), kStepAside);
    speed = engine::Random::range(kShuffleMin, kShuffleMax);
  }
  planWalk(*this);

  while (!isGoal && !isGoal2 && targetNo != -1) co_await engine::nextFrame();
  if (targetNo == -1) co_return;
  LookAtNow(targetNo);
  co_await engine::waitSeconds(waitBetween(kFacingMin, kFacingMax));

  if (targetNo == -1) co_return;
  LookAtNow(targetNo);
  if (!holdItem) {
    toFreeTime(*this);
    co_return;
  }
  if (main) playSound(main->se27);
  if (anim) anim->setTrigger(holdItem->name() == "sball" ? "Kick" : "Swing3");
  co_await engine::waitSeconds(kWindUp);

  if (targetNo == -1) co_return;
  // The ball may have been taken during the swing, or its thrower's slot emptied.
  const ObjectRef target = Main::objectAt(targetNo);
  if (!holdItem || !target) {
    toFreeTime(*this);
    co_return;
  }
  throwBall(*this, *holdItem, target->transform().position());
  say("Here,\ncatch!", "去吧~");
  LookAtNow(targetNo);
  co_await engine::waitSeconds(waitBetween(kFacingMin, kFacingMax));
  toFreeTime(*this);
}
