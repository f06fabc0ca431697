#pragma once
// Goat: the farm goat on the object "goat". It roams its pasture at random, runs to goat feed that
// its feed sensor (`esa`) notices, eats it out of a hand or off the ground, and heals fully by a
// meal. Shots and blows hurt it: every hit makes it faster, and when its health runs out it dies for
// good, though it still bleeds when hit. Its timers count real seconds, whatever the game speed.
#include "engine/core/math.h"
#include "engine/physics/casts.h"
#include "engine/routine/routine.h"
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
  engine::Vec3 goal{0};                // where it walks
  engine::RaycastHit hit;              // the last line test of a goal
  float hp = 30;
  float hpMax = 30;
  float timer = 0;                       // seconds left of a rest or a meal
  engine::Ref<engine::SceneObject> esa;  // the feed it goes for or eats
  int state = roaming;

  void onStart() override;
  void getDamage(float damage, engine::Vec3 pos);

 private:
  engine::Routine life();
  void newGoal();
  void walk();
  // The feed leaves the hand or the torso of the person who holds it.
  void releaseFeed();
  void playClip(const char* clip);
  void cry();
};
