// The player's throw or kick of the held ball: after the swing's delay it leaves the hand and flies
// straight a few seconds under ball2, which owns its flight from then on.
#include "game/player/ball_throw.h"

#include <string>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "game/danger/ball2.h"
#include "game/director/main.h"
#include "game/person/character.h"

namespace {

using engine::Vec3;

constexpr float kAimHeight = 1;   // metres above the person's position the aim is taken from
constexpr float kShotSpeed = 10;  // m/s

// Seconds of straight flight and the share of the shot's speed, by ball; others keep their timer.
struct Flight {
  float timer;
  float speedShare;
};
const Flight* flightOf(const std::string& name) {
  static const Flight sball{4, 1}, vball{3, 1}, bball{3, 0.5f};
  if (name == "sball") return &sball;
  if (name == "vball") return &vball;
  if (name == "bball") return &bball;
  return nullptr;
}

// A ball's own collider: its sphere, else its box, else its capsule.
engine::Collider* ballCollider(engine::SceneObject& ball) {
  engine::Collider* own = ball.getComponent<engine::SphereCollider>();
  if (!own) own = ball.getComponent<engine::BoxCollider>();
  if (!own) own = ball.getComponent<engine::CapsuleCollider>();
  return own;
}

}  // namespace

Vec3 shotDirection(const Character& c) {
  const engine::Transform& t = c.transform();
  const bool facingCamera = c.cameraTransform && glm::dot(t.forward(), c.cameraTransform->transform().forward()) < 0;
  if (facingCamera || !c.gunTarget) return t.forward();
  return engine::normalized(c.gunTarget->transform().position() - (t.position() + engine::vec3::up * kAimHeight));
}

ball2* launchBall(engine::SceneObject& ball, int owner, const Vec3& velocity) {
  auto* rb = ball.getComponent<engine::RigidBody>();
  if (!rb) return nullptr;
  rb->setUseGravity(false);
  rb->setKinematic(false);
  if (engine::Collider* own = ballCollider(ball)) own->setTrigger(false);
  rb->setVelocity(velocity);
  auto* flight = ball.getComponent<ball2>();
  if (flight) flight->owner = owner;
  return flight;
}

engine::Routine Character::shootBall(float delay) {
  co_await engine::waitSeconds(delay);
  if (!holdItem) co_return;
  if (main) playSound(main->se27);
  engine::SceneObject& ball = *holdItem;
  ball.transform().setParent(nullptr, true);
  const Flight* flight = flightOf(ball.name());
  const float share = flight ? flight->speedShare : 1;
  ::ball2* thrown = launchBall(ball, no, shotDirection(*this) * (kShotSpeed * share));
  if (thrown && flight) thrown->timer = flight->timer;
  AimWeaponOff();
  isItemHave = -1;
  holdItem = {};
}
