/*
 * Sails the ship from the keys each frame and fires its batteries on timers. onFrame applies
 * thrust and steering, removes pitch, rights the roll, then reads the fire keys, the zoom and the
 * turret drag. A fire key just sets a flag; the repeating FireL, FireR and FireF clear it, pick a
 * spawn point at random and pass its name through fireFrom to Inst_ball. The zoom is written to
 * FollowShip's static height and distance.
 */
#include "game/devtools/ship_controller.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/devtools/follow_ship.h"

using engine::Input;
using engine::Vec3;

namespace {
constexpr float kThrustPerFrameAt60 = 60;
constexpr float kSteadyTurnRate = 1;  // radians per second above which the helm does nothing
constexpr float kHeelRate = 10;
constexpr float kTurnTorque = 30;
constexpr float kRockAmplitude = 3;
constexpr float kBallLife = 3;
constexpr float kTurretDegreesPerPixel = 0.1f;
}  // namespace

void Controller::onStart() {
  // Milliseconds to seconds: 100 gives 0.1, at most ten shots a second from a battery. Changing
  // firedelay after the start does not alter the running timers.
  const float period = firedelay / 1000.0f;
  callEvery(&Controller::FireL, 0, period);
  callEvery(&Controller::FireR, 0, period);
  if (is_big) callEvery(&Controller::FireF, 0, period);
}

float Controller::shipSpeed() const {
  auto* rb = object().getComponent<engine::RigidBody>();
  return rb ? engine::length(rb->velocity()) : 0.0f;
}

float Controller::roll() const { return transform().eulerAngles().z; }

void Controller::setRoll(float degrees) {
  const Vec3 e = transform().eulerAngles();
  transform().setEulerAngles(Vec3(e.x, e.y, degrees));
}

void Controller::onFrame() {
  auto* rb = object().getComponent<engine::RigidBody>();
  if (!rb) {
    engine::log::once("devtools.ship.body", "ship: '" + object().name() + "' has no rigid body; it stays in port");
    return;
  }
  const float v = shipSpeed();
  thrust(*rb, v);
  if (Input::held("left") || Input::held("right")) steer(*rb, v);
  const Vec3 e = transform().eulerAngles();
  transform().setEulerAngles(Vec3(0, e.y, e.z));  // no pitch
  rightItself(v);
  if (Input::held("c")) right_cannons = true;
  if (Input::held("x")) forward_cannons = true;
  if (Input::held("z")) left_cannons = true;
  adjust_camera();
  turnTurret();
}

void Controller::thrust(engine::RigidBody& rb, float shipSpeed) {
  // maxSpeed stops further thrust but does not slow a ship that is already faster. At 60 frames a
  // second the last two factors cancel to 1, leaving a force of speed.
  if (Input::held("up") && shipSpeed < maxSpeed)
    rb.addForce(transform().forward() * speed * engine::Time::frameTime() * kThrustPerFrameAt60);
}

void Controller::steer(engine::RigidBody& rb, float shipSpeed) {
  turning = 1;
  if (engine::length(rb.angularVelocity()) >= kSteadyTurnRate) return;
  const float z = roll();
  // The divisor grows with the lean, alike on both sides, so the ship heels less readily the
  // further it is over: roll 20 and roll 340 both give 3.
  if (z >= 0 && z < 120) opt = (z + 10) / 10;
  else if (z > 120 && z <= 360)
    opt = (370 - z) / 10;
  const float h = Input::axis("Horizontal");
  const float dt = engine::Time::frameTime();
  setRoll(z + h * shipSpeed * dt * kHeelRate / opt);
  // The + 1 lets the ship turn at a standstill, whereas the heel above needs speed.
  rb.addTorque(transform().up() * (h * dt * turning * kTurnTorque * (shipSpeed + 1)));
}

void Controller::rightItself(float shipSpeed) {
  const float z = roll();
  // Puts upright at 180 to avoid the jump from 360 to 0. Roll 20 gives tra 200 and a change of -20
  // degrees a second, roll 340 gives 160 and +20, before the rocking is added.
  if (z >= 0 && z < 120) tra = z + 180;
  else if (z > 120 && z <= 360)
    tra = z - 180;
  const float dt = engine::Time::frameTime();
  change = 180 - tra + std::sin(t) * (shipSpeed + 1) * kRockAmplitude;
  setRoll(z + dt * change);
  t += dt;
}

void Controller::turnTurret() {
  const engine::Vec2 p = Input::mousePosition();
  const engine::Vec2 moved = p - prev_p;
  // Stored even when the button is up, so a new drag starts from the current pointer and the
  // turret does not jump.
  prev_p = p;
  if (!Input::mouseButton(0)) return;
  if (engine::Transform* turret = transform().find("gg"))
    turret->setLocalRotation(turret->localRotation() *
                             engine::angleAxis(moved.x * kTurretDegreesPerPixel, engine::vec3::up));
}

void Controller::adjust_camera() {
  const float s = Input::axis("Mouse ScrollWheel");
  const float v = shipSpeed();
  // Zooming in needs both values above their lower limits, zooming out both below their upper
  // ones. A scroll of 0.1 takes height 14 to 13.2 and distance 10 to 9.8.
  const bool aboveLower = maxHeight > minHeightM && maxDist > minDistM;
  const bool belowUpper = maxHeight < maxHeightM && maxDist < maxDistM;
  if (!(!aboveLower && s > 0) && !(!belowUpper && s < 0)) {
    maxHeight -= 8 * s;
    maxDist -= 2 * s;
  }
  FollowShip::height += v * (FollowShip::height - maxHeight / 2) / -3;
  FollowShip::distance += v * (FollowShip::distance - maxDist / 2) / -15;
  FollowShip::height += (maxHeight - FollowShip::height) / 10;
  FollowShip::distance += (maxDist - FollowShip::distance) / 5;
}

void Controller::FireL() {
  if (!left_cannons) return;
  // Cleared before firing, so one press gives one shot; a held key sets it again on the next
  // frame.
  left_cannons = false;
  lf = engine::Random::range(0, numberCannons);
  ln = lf == 0 ? "spawnl" : "spawn" + std::to_string(lf) + "l";
  fireFrom(ln, "ln_");
}

void Controller::FireR() {
  if (!right_cannons) return;
  right_cannons = false;
  rf = engine::Random::range(0, numberCannons);
  rn = rf == 0 ? "spawn" : "spawn" + std::to_string(rf);
  fireFrom(rn, "rn_");
}

void Controller::FireF() {
  if (!forward_cannons) return;
  forward_cannons = false;
  ff = engine::Random::range(1, 3);
  fn = "spawn" + std::to_string(ff) + "f";
  fireFrom(fn, "fn_");
}

void Controller::fireFrom(const std::string& name, const char* prefix) {
  engine::log::info(prefix + name);
  engine::Transform* point = transform().find("SpawnPoints/" + name);
  if (!point) {
    engine::log::once("devtools.ship.spawn." + name, "ship: no spawn point SpawnPoints/" + name);
    return;
  }
  Inst_ball(point->object());
}

void Controller::Inst_ball(engine::SceneObject& spawnPoint) {
  const engine::Transform& at = spawnPoint.transform();
  auto ball = engine::Templates::create(Cannon_ball, at.position(), at.rotation());
  if (!ball) return;
  if (auto* rb = ball->getComponent<engine::RigidBody>()) rb->addForce(at.forward() * shooting_speed);
  // Removes the ball after kBallLife seconds, so shots do not pile up in the scene.
  engine::destroy(ball.get(), kBallLife);
}
