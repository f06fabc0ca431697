#pragma once
// What the nav mesh's queries give back, and how area masks name the areas they may cross.
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Areas 0..15, one mask bit each: polygon flags are 16 bits wide in the mesh, so higher bits of a
// mask name no area. Area 0 is plain walkable ground.
inline constexpr int kNavAreaCount = 16;
inline constexpr int kNavWalkableArea = 0;
inline constexpr int kNavWalkableMask = 1 << kNavWalkableArea;
inline constexpr int kNavAllAreas = -1;

enum class NavPathStatus { Invalid, Partial, Complete };

// A planned walk: corners[0] is the start on the mesh, the last corner the goal (Complete) or the
// reachable point nearest to it (Partial). Invalid paths have no corners.
struct NavPath {
  std::vector<Vec3> corners;
  NavPathStatus status = NavPathStatus::Invalid;

  void clear() {
    corners.clear();
    status = NavPathStatus::Invalid;
  }
};

struct NavHit {
  Vec3 position{0};
  float distance = 0;
};

}  // namespace engine
