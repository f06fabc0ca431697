/*
 * Each frame turns keys into animator parameters, then move turns the stick into a heading and a
 * step forward. The animator is required: without it onFrame returns before anything moves. The
 * rigid body and the wind object are optional.
 */
#include "game/devtools/body_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "game/devtools/game_scene.h"

using engine::Input;

namespace {
constexpr float kWindDegreesPerFrame = 1;
constexpr float kTurnRate = 10;
constexpr float kStandStill = 0.1f;
}  // namespace

void BodyController::onStart() {
  animator = object().getComponent<engine::Animator>();
  rig = object().getComponent<engine::RigidBody>();
}

void BodyController::onFrame() {
  if (!animator) return;
  // The jump button is the space bar.
  animator->setBool("Jump", Input::held("space"));
  if (Input::pressed("1")) animator->setInteger("Action", 1);
  if (Input::pressed("2")) animator->setInteger("Action", 2);
  if (windObj) {
    engine::Transform& wind = windObj->transform();
    // One degree per frame, whatever the frame time: 60 degrees a second at 60 frames.
    if (Input::held("q")) wind.setRotation(engine::angleAxis(kWindDegreesPerFrame, engine::vec3::up) * wind.rotation());
    if (Input::held("e"))
      wind.setRotation(engine::angleAxis(-kWindDegreesPerFrame, engine::vec3::up) * wind.rotation());
  }
  // Runs after the key checks, so a 1 or 2 pressed while a special action is playing is cleared in
  // the same frame.
  if (animator->currentStateHasTag("spActions")) animator->setInteger("Action", 0);
  move();
}

// Stick right and forward (1, 1) gives 45; right and back (1, -1) gives -45 - 180 = -225, the same
// heading as 135. At (0, 0) the division gives NaN, so move returns before calling this for a
// resting stick.
float BodyController::heading(float h, float v) {
  // Straight back is atan(-0) less 180, so a pulled stick faces -180 degrees.
  const float degrees = std::atan(h / v) * engine::kRad2Deg;
  return v < 0 ? degrees - 180 : degrees;
}

void BodyController::move() {
  const float h = Input::axis("Horizontal"), v = Input::axis("Vertical");
  // A full diagonal has length 1.41 and is cut to 1, so it is no faster than straight ahead.
  const float s = std::min(std::sqrt(h * h + v * v), 1.0f);
  animator->setFloat("Speed", s);
  if (s <= kStandStill) return;
  if (rig) rig->setUseGravity(true);
  engine::Transform& t = transform();
  const float dt = engine::Time::frameTime();
  t.setRotation(engine::slerp(t.rotation(), engine::euler(0, heading(h, v), 0), std::min(kTurnRate * dt, 1.0f)));
  // The distance of this frame, not a speed: full stick at 0.02 s gives 1 * 5 * 0.02 = 0.1.
  velocity = t.forward() * s * MoveSpeed * dt;
  t.translate(velocity);
  if (windObj) windObj->transform().translate(velocity);
}

void BodyController::ButtonDown() { devtools::loadGameScene(); }
