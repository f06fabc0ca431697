#pragma once
// Small steps the walkers share: the path walk of the school day and the crowd's and the zombies'
// own frame steps.
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "game/person/character.h"
#include "game/person/nearest_kinds.h"

namespace mode_steps {

inline constexpr float kSameFloor = 1.5f;  // within this height a walker counts as on the target's floor
inline constexpr float kArrival = 0.4f;    // this near the goal point a walker has arrived
inline constexpr float kTurnRate = 10.0f;  // of a walker turning toward its next point
inline constexpr float kNearCamera = 10.0f;
inline constexpr float kTickPeriod = 1.0f;

inline bool animating(const Character& c) { return c.anim && c.anim->enabled(); }

// The walker's position measured on the target's floor, so stairs and slopes do not hold off arrival.
inline engine::Vec3 onFloorOf(engine::Vec3 p, const engine::Vec3& target) {
  if (std::abs(p.y - target.y) < kSameFloor) p.y = target.y;
  return p;
}

inline float cameraDistance(const Character& c) {
  return c.cameraTransform ? engine::distance(c.cameraTransform->transform().position(), c.transform().position())
                           : c.distCamera;
}

// The once-a-second look around: the camera distance, the nearest living person and the next tick;
// true when the camera is near enough for the person to turn its head and be redrawn in detail.
inline bool lookAround(Character& c) {
  c.distCamera = cameraDistance(c);
  c.timerFast = kTickPeriod;
  c.lookableNearestNo = c.GetNearest0(nearest::living);
  return c.distCamera < kNearCamera;
}

// Keeps the current corner inside the path; the path must not be empty.
inline void clampCorner(Character& c) {
  const int last = static_cast<int>(c.path.size()) - 1;
  if (c.index > last) c.index = last;
  if (c.index < 0) c.index = 0;
}

// One step of `length` from `here` toward `corner`, ending on the corner rather than past it: at the
// highest game speed a step is longer than a corner's catch radius, and a walker that stepped past
// would swing about the corner for ever.
inline engine::Vec3 stepToward(const engine::Vec3& here, const engine::Vec3& corner, float length) {
  const float d = engine::distance(here, corner);
  return d <= length ? corner : here + (corner - here) * (length / d);
}

// The yaw of looking from `from` to `to`, level with the ground; `current` when `to` is straight above
// or below.
inline engine::Quat yawToward(const engine::Vec3& from, const engine::Vec3& to, const engine::Quat& current) {
  engine::Vec3 d = to - from;
  d.y = 0;
  if (glm::length(d) < 1e-6f) return current;
  return engine::lookRotation(glm::normalize(d));
}

}  // namespace mode_steps
