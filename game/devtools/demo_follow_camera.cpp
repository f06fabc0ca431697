/*
 * The goal is rebuilt from the followed object's position on each pass, along a direction that
 * ignores the object's own rotation.
 */
#include "game/devtools/demo_follow_camera.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/object.h"

void Demo02Camera::onStart() {
  forward = engine::vec3::forward;
  followPosition = targetPosition = engine::Vec3(0);
}

void Demo02Camera::onAfterAnimation() {
  if (!follow) return;
  const engine::Vec3 at = follow->transform().position();
  followPosition = engine::Vec3(0, followHeight, 0);
  targetPosition = at + engine::vec3::up * distanceUp + forward * distanceAway * (Inverse ? 1.0f : -1.0f);
  engine::Transform& t = transform();
  // Capped at 1 so a long frame lands on the goal and cannot overshoot it.
  t.setPosition(engine::lerp(t.position(), targetPosition, std::min(smooth * engine::Time::frameTime(), 1.0f)));
  t.lookAt(at + followPosition);
}
