#pragma once
// baseBall: the batting ball. The pitcher sends it; it then flies by its own speed, not by the physics
// engine, while a pitcher is set and a ball is in play, and what it meets decides the pitch: the strike
// zone, the backstop, the bat, the ground and the field's nets give balls, strikes, fouls, walks,
// strike-outs, hits and home runs. The count is kept by the director and told on the player's message
// line.
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class Main;

// The batting game's state, Main::stateBaseBall.
namespace batting {
enum Phase { none = 0, pitched = 1, swung = 2, hit = 3, foulTerritory = 4, landed = 5 };
}  // namespace batting

namespace engine {
class SceneObject;
}  // namespace engine

class baseBall : public engine::Behaviour {
 public:
  engine::Vec3 speed{0};  // m/s
  engine::Ref<Main> main;

  void onStart() override;
  void onFrame() override;
  void onPhysicsStep() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerStay(engine::Collider& other) override;
  void onContactEnter(const engine::Collision& contact) override;

 private:
  bool inPlay() const;  // a pitcher is set and a ball is in play
  void bounce();
  void strike();
  void outsideZone();
  void foul();
  void homeRun();
  void batContact(const engine::SceneObject& bat);
};
