#pragma once
// Car: one traffic car ("Car" or "Car2"). It drives the road graph for ever, from point to point with
// a random exit at each that never leads straight back, slows near points, stops a moment for what is
// ahead of it and for people in its way, and runs the player over. Shots, blows and blasts wear it
// down: it smokes when nearly done for and explodes into a wreck that stays where it is.
#include <array>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/world/road_graph.h"

namespace engine {
class RigidBody;
}  // namespace engine

class CarAI;
class Main;

class Car : public engine::Behaviour {
 public:
  engine::Ref<engine::RigidBody> rb;  // takes the push of every hit
  Main* main = nullptr;
  float timer = 0;  // until the next road-point check; also how long a stop lasts
  std::array<int, road::points* road::exits> cross = road::graph;
  float speed = 0;     // cruising, m/s
  float brake = 0.1f;  // speed factor 0.1 (standing) to 1
  int next = 0;        // the road point driven to
  int old = 0;         // the road point last reached, never taken as the next exit
  engine::Ref<CarAI> cars;
  int carMax = 0;
  bool stopFlag = false;  // a stop is under way
  float hp = 20;          // at 0 or below the car is a wreck
  // The engine, in the car's own axes: where hit texts, smoke, explosion and fire appear.
  engine::Vec3 offset{2.164f, 0.871f, -0.405f};
  bool flagSmoke = false;

  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(engine::Collider& other) override;
  // A hit of that power from a bullet, a blow or a blast, pushing along direction.
  void fire(engine::Vec3 direction, float power);
};
