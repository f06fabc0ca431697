#pragma once
// Putting a walk's goal onto the nav mesh: a goal off the mesh is searched for from a small radius
// outward, and one with no mesh within 2 m is walked to as it is.
#include "engine/core/math.h"
#include "engine/nav/nav_mesh.h"

namespace nav_snap {

inline constexpr float kSnapStart = 0.1f;
inline constexpr float kSnapGrowth = 0.3f;
inline constexpr float kSnapMax = 2.0f;

inline engine::Vec3 onNavMesh(const engine::Vec3& p) {
  engine::NavHit hit;
  for (float radius = kSnapStart; radius < kSnapMax; radius += kSnapGrowth)
    if (engine::NavMesh::samplePosition(p, radius, engine::kNavAllAreas, hit)) return hit.position;
  return p;
}

}  // namespace nav_snap
