#pragma once
// Goat: the farm goat on the object "goat". Shots and blows hurt it: every hit makes it faster, and
// when its health runs out it dies for good, though it still bleeds when hit.
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
}  // namespace engine

class Main;

class Goat : public engine::Behaviour {
 public:
  enum State { roaming = 0, feedSensed = 1, toFeed = 2, dead = 3 };

  Main* main = nullptr;
  engine::Ref<engine::Animator> anim;  // plays the goat's clips by name
  float speed = 1;                     // metres per second
  float hp = 30;
  float hpMax = 30;
  float timer = 0;  // seconds left of a rest or a meal
  int state = roaming;

  void onStart() override;
  void getDamage(float damage, engine::Vec3 pos);
};
