#pragma once
// What blocks a person's sight line, and who stands too far behind its shoulder line to be seen.
#include "engine/physics/layers.h"

namespace sight {

// The world's default layer: walls and props block a sight line, bodies do not.
inline constexpr int kBlockers = 1 << engine::Layers::kDefault;

// True when someone at `distance`, `dot` along the facing (negative: behind), is too far behind to
// be seen: beyond 3 m a little behind already is, from 0.2 to 3 m only further behind, and nearer
// than that nobody is.
inline bool behindShoulders(float distance, float dot) {
  constexpr float kFarFrom = 3, kNearFrom = 0.2f;
  constexpr float kBehindFar = -0.2f, kBehindNear = -0.4f;
  return (distance > kFarFrom && dot < kBehindFar) ||
         (kNearFrom < distance && distance < kFarFrom && dot < kBehindNear);
}

}  // namespace sight
