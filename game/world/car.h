#pragma once
// Car: one traffic car ("Car" or "Car2"). Shots, blows and blasts wear it down: it smokes when nearly
// done for and explodes into a wreck that stays where it is.
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine {
class RigidBody;
}  // namespace engine

class Main;

class Car : public engine::Behaviour {
 public:
  engine::Ref<engine::RigidBody> rb;  // takes the push of every hit
  Main* main = nullptr;
  float hp = 20;  // at 0 or below the car is a wreck
  // The engine, in the car's own axes: where hit texts, smoke, explosion and fire appear.
  engine::Vec3 offset{2.164f, 0.871f, -0.405f};
  bool flagSmoke = false;

  void onStart() override;
  // A hit of that power from a bullet, a blow or a blast, pushing along direction.
  void fire(engine::Vec3 direction, float power);
};
