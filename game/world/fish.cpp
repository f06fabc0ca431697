#include "game/world/fish.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "game/director/main.h"
#include "game/person/character.h"

namespace {

using engine::Vec3;

struct Swimmer {
  const char* name;
  float speed;
};
constexpr Swimmer kSpeeds[] = {{"Dolphin", 1.5f}, {"Orca", 1.3f}, {"Tuna", 1.5f}, {"Shark", 1.5f}, {"Turtle", 1}};

constexpr int kFirstGoalReach = 10;  // whole metres either way on the ground plane
constexpr float kGoalReach = 15;     // metres either way on the ground plane
constexpr float kGoalRise = 0.5f;    // and up or down
constexpr int kPauseDraws = 1000;    // a draw below kPauseBelow pauses before the next goal
constexpr int kPauseBelow = 100;     // 10 %
constexpr float kLongestPause = 1;   // seconds
constexpr int kObstacles = 1;        // layer mask of what blocks the way to a goal

}  // namespace

float fish::speedOf(const std::string& name) {
  for (const Swimmer& s : kSpeeds)
    if (name == s.name) return s.speed;
  return 1;
}

void fish::onStart() {
  const Vec3 at = transform().position();
  goal = at + Vec3(static_cast<float>(engine::Random::range(-kFirstGoalReach, kFirstGoalReach)), 0,
                   static_cast<float>(engine::Random::range(-kFirstGoalReach, kFirstGoalReach)));
  rb = object().getComponent<engine::RigidBody>();
  timer = kNoticeEvery;
  speed = speedOf(object().name());
  startRoutine(swim());
}

bool fish::playerAtSea() {
  auto player = Main::objectAt(people::player);
  return player && player->transform().position().z <= kSeaZ;
}

bool fish::heldByPlayer() const {
  const Character* p = Main::personAt(people::player);
  return p && (p->holdItem.get() == &object() || p->holdItem2.get() == &object());
}

engine::Routine fish::swim() {
  for (;;) {
    if (playerAtSea()) {
      timer -= engine::Time::frameTime();
      const Vec3 at = transform().position();
      if (timer <= 0 && at.y <= kSurface && engine::distance(at, goal) < kArrival) {
        timer = kNoticeEvery;
        if (engine::Random::range(0, kPauseDraws) < kPauseBelow)
          co_await engine::waitSeconds(engine::Random::range(0.0f, kLongestPause));
        co_await startRoutine(newGoal());
      }
      swimStep(engine::Time::frameTime());
    }
    co_await engine::nextFrame();
  }
}

void fish::drawGoal() {
  goal = transform().position() + Vec3(engine::Random::range(-kGoalReach, kGoalReach),
                                       engine::Random::range(-kGoalRise, kGoalRise),
                                       engine::Random::range(-kGoalReach, kGoalReach));
}

engine::Routine fish::newGoal() {
  drawGoal();
  for (int i = 0; i < kGoalDraws && engine::Physics::lineCast(transform().position(), goal, kObstacles, hit); ++i) {
    co_await engine::nextFrame();
    drawGoal();
  }
  goal.y = std::clamp(goal.y, kDeepest, kSurface);
}

void fish::swimStep(float dt) {
  engine::Transform& t = transform();
  if (t.position().y > kSurface || heldByPlayer()) return;
  if (rb && !rb->isKinematic()) {
    rb->setKinematic(true);
    t.setRotation(engine::kIdentity);
  }
  const Vec3 toGoal = goal - t.position();
  if (engine::sqrLength(toGoal) > 0)
    t.setRotation(engine::slerp(t.rotation(), engine::lookRotation(engine::normalized(toGoal)), speed * dt));
  // Swimming up through the surface would leave it hanging above the water for good, neither swimming
  // nor falling: it keeps to the surface instead.
  Vec3 next = t.position() + t.forward() * (speed * dt);
  next.y = std::min(next.y, kSurface);
  t.setPosition(next);
}
