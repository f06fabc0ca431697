/*
 * Both axes are read every frame and scaled by the frame time, which keeps the speeds independent
 * of the frame rate.
 */
#include "game/devtools/keyboard_mover.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace {
constexpr float kWalkSpeed = 3;
constexpr float kTurnDegrees = 10;
}  // namespace

void Player::onFrame() {
  ax = engine::Input::axis("Horizontal");
  ay = engine::Input::axis("Vertical");
  const float dt = engine::Time::frameTime();
  engine::Transform& t = transform();
  t.translate(t.forward() * ay * dt * kWalkSpeed);
  // Multiplied on the left, the turn is about the world's up axis even when the object is tilted.
  t.setRotation(engine::angleAxis(ax * dt * kTurnDegrees, engine::vec3::up) * t.rotation());
}

engine::SceneObject* Player::FindDeep(engine::SceneObject& from, std::string_view part) {
  return engine::findDeepByNamePart(&from, part);
}
