// Roaming where there is no navigation mesh: random targets around the person that it can see from
// where it stands, walked to straight ahead with a gradual turn, and a pause now and then.
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/casts.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/person/sight.h"

namespace {
constexpr int kReach = 10;        // targets lie -10 to 9 whole metres off along x and z
constexpr int kRedraws = 100;     // past these the last target stands, blocked or not
constexpr float kArrival = 0.6f;  // metres
constexpr int kDraws = 1000;      // a pause on 200 draws in 1000
constexpr int kPauseBelow = 200;
constexpr float kPauseMin = 4, kPauseMax = 15;  // real seconds
constexpr int kHeldRecheckFrames = 3;

engine::Vec3 drawTarget(const engine::Vec3& from) {
  return from + engine::Vec3(engine::Random::range(-kReach, kReach), 0, engine::Random::range(-kReach, kReach));
}

void setWalkSpeed(Character& person, float speed) {
  if (person.anim) person.anim->setFloat("speed", speed);
}
}  // namespace

void Character::chooseRoamTarget() {
  const engine::Vec3 from = transform().position();
  goalPos = drawTarget(from);
  for (int i = 0; i < kRedraws && engine::Physics::lineCast(from, goalPos, sight::kBlockers, hit); ++i)
    goalPos = drawTarget(from);
}

void Character::roamStep() {
  if (wait) return;
  const float dt = engine::Time::frameTime();
  setWalkSpeed(*this, Main::speed4 * speed * Main::speed2);
  engine::Transform& t = transform();
  const engine::Vec3 ahead = goalPos - t.position();
  if (engine::sqrLength(ahead) > 0)
    t.setRotation(engine::slerp(t.rotation(), engine::lookRotation(engine::normalized(ahead)), speed * dt));
  t.setPosition(t.position() + t.forward() * (speed * Main::speed2 * Main::speed4 * dt));
}

engine::Routine Character::stateInBox() {
  speed = 1;
  isGoal = true;  // no path: the path follower keeps out of this walk
  chooseRoamTarget();
  co_await engine::nextFrame();
  while (true) {
    if (wait) {
      setWalkSpeed(*this, 0);
      for (int i = 0; i < kHeldRecheckFrames; ++i) co_await engine::nextFrame();
      continue;
    }
    if (engine::distance(transform().position(), goalPos) < kArrival) {
      if (engine::Random::range(0, kDraws) < kPauseBelow) {
        timer = engine::Random::range(kPauseMin, kPauseMax);
        setWalkSpeed(*this, 0);
        // Real seconds: a faster game does not shorten the pause.
        while (timer > 0) {
          co_await engine::nextFrame();
          timer -= engine::Time::frameTime();
        }
      }
      chooseRoamTarget();
    }
    roamStep();
    co_await engine::nextFrame();
  }
}
