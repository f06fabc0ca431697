#pragma once
// animal: a pet of the town (a cat, a goat or a dog) on an object named "animal", which the player's
// pick-up trigger knows it by. On its own it wanders about its spot. Told to follow, it keeps near
// its owner, runs to whatever the owner drops or throws, eats it when it is food and otherwise brings
// it back to the owner's feet. A person can carry it in the arms; meanwhile it does nothing.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class AudioSource;
class NavAgent;
}  // namespace engine

class Character;
class Main;

class animal : public engine::Behaviour {
 public:
  enum Kind { catKind = 0, goatKind = 1, dogKind = 2 };

  engine::Ref<Main> main;
  std::vector<engine::Vec3> path;       // the corners of the current path
  engine::Ref<engine::NavAgent> agent;  // enabled only while a path is computed
  int index = 0;                        // the corner walked to
  engine::Vec3 goalPos{0};
  bool isGoal = false;                   // arrived, or told to stop
  bool isGoal2 = false;                  // the path ran out of corners short of the goal
  int goalNo = -1;                       // the owner it follows; -1 none
  float speed = 1;                       // metres per second
  engine::Ref<engine::SceneObject> obj;  // the visible model
  int type = catKind;                    // set in the scene
  engine::Ref<engine::Animator> anim;    // the cat's and the dog's parameters
  engine::Ref<engine::Animator> anim2;   // the goat's clips
  engine::Vec3 noise{0};                 // added to the owner's position for the arrival test
  float researchTimer = 0;               // seconds until the path to the owner is computed again
  bool wait = false;                     // carried in someone's arms
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::SceneObject> holdItem;  // in its mouth

  void onStart() override;
  void onFrame() override;

  // Person no2 takes the pet in its arms; its isDakko marks it.
  void carry(int no2);
  // The pet is let go at person no2's feet; the caller resets its own isDakko.
  void drop(int no2);
  void playSound(const std::string& clip);

  void calcPath();
  // A point of the nav mesh near the pet, at least d/2 away; the pet's own position when none is found.
  engine::Vec3 getRandomPos(float d);

 private:
  engine::Routine life();
  engine::Routine eating(engine::Ref<engine::SceneObject> item);
  void follow(engine::SceneObject& owner, Character& person);
  void walkPath();
  void take(engine::SceneObject& item, Character& owner);
  void letGoOfItem();
  engine::Ref<engine::SceneObject> eaten;  // the food being eaten, which is not eaten twice

  // The model's animations; nothing for a pet without an animator.
  void showIdle();
  void showWalk();
  void showEat();
};
