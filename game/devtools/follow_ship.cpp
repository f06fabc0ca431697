/*
 * Yaw and height are eased separately and the position is rebuilt from them, so the turn and the
 * climb lag while the horizontal distance stays exact.
 */
#include "game/devtools/follow_ship.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/object.h"

void FollowShip::onAfterAnimation() {
  if (!target) return;
  const float dt = engine::Time::frameTime();
  const engine::Transform& ship = target->transform();
  engine::Transform& t = transform();
  const float yaw = engine::lerpAngle(t.eulerAngles().y, ship.eulerAngles().y, std::min(rotationDamping * dt, 1.0f));
  const float y = engine::lerp(t.position().y, ship.position().y + height, std::min(heightDamping * dt, 1.0f));
  engine::Vec3 p = ship.position() - engine::euler(0, yaw, 0) * engine::vec3::forward * distance;
  // The offset is level, so p still has the ship's own height until here.
  p.y = y;
  t.setPosition(p);
  t.lookAt(ship.position());
}
