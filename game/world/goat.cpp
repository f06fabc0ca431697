// The goat's life, one step a frame: roaming between random goals in its pasture with a rest now and
// then, running to sensed feed and eating it.
#include "game/world/goat.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"

namespace {

using engine::Random;
using engine::Vec3;

constexpr int kGoalReach = 10;      // whole metres each way: x and z in -10..9
constexpr int kGoalTries = 100;     // redraws of a goal behind an obstacle
constexpr float kEyeHeight = 0.5f;  // the goal's line test runs this high, clear of the ground
constexpr float kAtGoal = 0.2f;     // metres
constexpr float kAtFeed = 0.6f;     // metres
constexpr float kFeedLevel = 1;     // metres above or below the goat it reaches feed within
constexpr float kStandBack = 0.6f;  // metres behind the feed it eats at
constexpr float kFeedLift = 0.2f;
constexpr float kMeal = 5;      // seconds
constexpr float kEager = 2.5f;  // speed factor of sensed feed
constexpr int kRestDraw = 1000, kRestBelow = 200;
constexpr float kTurn = 2;  // turning rate per unit of speed

Vec3 randomOffset() {
  const int x = Random::range(-kGoalReach, kGoalReach);
  const int z = Random::range(-kGoalReach, kGoalReach);
  return Vec3(static_cast<float>(x), 0, static_cast<float>(z));
}

}  // namespace

void Goat::onStart() {
  timer = 0;
  hp = hpMax;
  auto director = engine::find("/Main");
  main = director ? director->getComponent<Main>() : nullptr;
  goal = transform().position() + randomOffset();
  anim = object().getComponent<engine::Animator>();
  esa = {};
  state = roaming;
  startRoutine(life());
}

void Goat::playClip(const char* clip) {
  if (anim && !anim->stateIs(clip)) anim->play(clip);
}

void Goat::cry() {
  if (main) main->playSound(main->se16);
}

void Goat::newGoal() {
  const Vec3 lift(0, kEyeHeight, 0);
  goal = transform().position() + randomOffset();
  for (int i = 0; i < kGoalTries; ++i) {
    if (!engine::Physics::lineCast(transform().position() + lift, goal + lift, 1, hit)) return;
    goal = transform().position() + randomOffset();
  }
}

void Goat::walk() {
  const float dt = engine::Time::frameTime();
  Vec3 toGoal = goal - transform().position();
  toGoal.y = 0;
  if (engine::length(toGoal) > 0) {
    const engine::Quat turned = engine::slerp(transform().rotation(), engine::lookRotation(toGoal), speed * kTurn * dt);
    transform().setRotation(engine::euler(0, engine::eulerAngles(turned).y, 0));
  }
  transform().translate(transform().forward() * speed * dt);
  playClip("Arm_goat|walk");
}

void Goat::releaseFeed() {
  if (!esa) return;
  Character* holder = esa->root()->getComponent<Character>();
  if (!holder) return;
  if (holder->holdItem == esa) {
    holder->holdItem = {};
    holder->isItemHave = -1;
  }
  if (holder->holdItem2 == esa) {
    holder->holdItem2 = {};
    holder->isItemHave2 = -1;
  }
}

engine::Routine Goat::life() {
  for (;;) {
    if (state == dead) co_return;
    if (state == feedSensed) {
      cry();
      state = toFeed;
      speed *= kEager;
    }
    bool chaseEnded = false;
    if (state == toFeed) {
      if (!esa) {
        state = roaming;
        chaseEnded = true;
      } else {
        const Vec3 here = transform().position();
        const Vec3 feed = esa->transform().position();
        goal = Vec3(feed.x, here.y, feed.z);
        if (std::abs(feed.y - here.y) >= kFeedLevel || engine::distance(goal, here) >= kAtFeed) {
          walk();
          co_await engine::nextFrame();
          continue;
        }
        releaseFeed();
        esa->transform().setParent(nullptr, true);
        esa->transform().setPosition(here);
        transform().setPosition(here - transform().forward() * kStandBack);
        esa->transform().translate(Vec3(0, kFeedLift, 0));
        playClip("eat");
        cry();
        timer = kMeal;
        while (timer > 0) {
          co_await engine::nextFrame();
          timer -= engine::Time::frameTime();
        }
        if (state == dead) co_return;
        releaseFeed();
        if (esa) engine::destroy(esa.get());
        esa = {};
        hp = hpMax;  // a meal heals fully
        state = roaming;
        goal = transform().position();
        speed = 1;
      }
    }
    if (chaseEnded || esa || engine::distance(transform().position(), goal) < kAtGoal) {
      if (chaseEnded || esa) {
        esa = {};
        speed = 1;
      }
      if (Random::range(0, kRestDraw) < kRestBelow) {
        playClip("Idle_1.001");
        timer = Random::range(4.f, 15.f);
        while (timer > 0) {
          co_await engine::nextFrame();
          timer -= engine::Time::frameTime();
        }
        if (state == dead) co_return;
      }
      newGoal();
    }
    walk();
    co_await engine::nextFrame();
  }
}
