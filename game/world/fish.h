#pragma once
// fish: a sea creature ("Dolphin", "Orca", "Tuna", "Shark", "Turtle"). While the player is at the sea
// it swims from goal to goal below the surface; away from the sea it stands still. One that the player
// holds, or one above the surface, does not swim; one dropped from above swims on once it has sunk.
#include <string>

#include "engine/core/math.h"
#include "engine/physics/casts.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine {
class RigidBody;
}

class fish : public engine::Behaviour {
 public:
  static constexpr float kSurface = -0.8f;  // a creature at this height or below is under water
  static constexpr float kDeepest = -1.5f;  // goals lie between this height and the surface
  static constexpr float kSeaZ = -180;      // the player is at the sea at this z or less
  static constexpr float kArrival = 0.6f;   // nearer than this to its goal, it has arrived
  static constexpr float kNoticeEvery = 0.3f;
  static constexpr int kGoalDraws = 100;  // redraws of a blocked goal before it is taken anyway

  float speed = 1;  // metres per second, by name
  engine::Vec3 goal{0};
  engine::RaycastHit hit;  // the last line test of a goal
  engine::Ref<engine::RigidBody> rb;
  float timer = kNoticeEvery;  // seconds before an arrival may be noticed

  void onStart() override;
  // The swimming speed of a creature of that name; 1 for any other.
  static float speedOf(const std::string& name);
  engine::Routine swim();
  // A goal near where it is now, redrawn a frame later while the line to it is blocked.
  engine::Routine newGoal();

 private:
  static bool playerAtSea();
  bool heldByPlayer() const;
  void drawGoal();
  void swimStep(float dt);
};
