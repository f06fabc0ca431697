/*
 * Looks up the named parts below its own object once, then turns those it found about z by a
 * steadily growing angle.
 */
#include "game/world/bike_tear.h"

#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace {
constexpr float kSpeedUp = 0.3f;  // degrees per frame gained every second
}  // namespace

void bikeTear::onStart() {
  zenrin = engine::findDeepByNamePart(&object(), "Cylinder098");
  pedal = engine::findDeepByNamePart(&object(), "PedalPivot");
  handle = engine::findDeepByNamePart(&object(), "HandleSet");
}

void bikeTear::onFrame() {
  for (const auto& part : {zenrin, pedal})
    if (part) part->transform().rotate(engine::Vec3(0, 0, angle));
  angle += kSpeedUp * engine::Time::frameTime();
  // Reached after 1200 s; dropping a full circle leaves the visible turn unchanged.
  if (angle >= 360) angle -= 360;
}
