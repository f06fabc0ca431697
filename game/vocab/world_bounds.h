#pragma once
// The box every place of the world lies in: the town and school, the sea to the south, the ski hills to
// the north, and the sky the helicopter flies in, with room to spare. A position from outside (another
// player's reported place, for one) is no place in this world.
#include "engine/core/math.h"

namespace world_bounds {

inline constexpr float kMinX = -1000, kMaxX = 1000;
inline constexpr float kMinY = -200, kMaxY = 1000;
inline constexpr float kMinZ = -1000, kMaxZ = 1000;

inline bool contains(const engine::Vec3& p) {
  return p.x >= kMinX && p.x <= kMaxX && p.y >= kMinY && p.y <= kMaxY && p.z >= kMinZ && p.z <= kMaxZ;
}

}  // namespace world_bounds
