#pragma once
// Small worlds for nav tests, made straight as build input.
#include <array>

#include "engine/nav/nav_input.h"

namespace test {

// A closed box, faces pointing out. Walkable boxes are floors and slabs; obstacle boxes also become a
// solid volume, as the scene does for its building volumes.
inline void addBox(engine::NavInput& in, const engine::Vec3& lo, const engine::Vec3& hi, int area = 0) {
  using engine::Vec3;
  const Vec3 centre = (lo + hi) * 0.5f;
  const std::array<Vec3, 8> c = {Vec3(lo.x, lo.y, lo.z), Vec3(hi.x, lo.y, lo.z), Vec3(hi.x, lo.y, hi.z),
                                 Vec3(lo.x, lo.y, hi.z), Vec3(lo.x, hi.y, lo.z), Vec3(hi.x, hi.y, lo.z),
                                 Vec3(hi.x, hi.y, hi.z), Vec3(lo.x, hi.y, hi.z)};
  const int faces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4}, {3, 2, 6, 7}, {0, 3, 7, 4}, {1, 2, 6, 5}};
  std::vector<int> indices;
  for (const auto& f : faces) {
    for (const auto& t : {std::array<int, 3>{f[0], f[1], f[2]}, std::array<int, 3>{f[0], f[2], f[3]}}) {
      const Vec3 normal = glm::cross(c[t[1]] - c[t[0]], c[t[2]] - c[t[0]]);
      const bool outward = glm::dot(normal, c[t[0]] - centre) > 0;
      indices.insert(indices.end(), {t[0], outward ? t[1] : t[2], outward ? t[2] : t[1]});
    }
  }
  std::vector<Vec3> corners(c.begin(), c.end());
  in.addTriangles(corners, indices, area);
  if (area == engine::kNavObstacle) in.solidVolumes.push_back({corners});
}

// A one-sided surface with its walkable side up, from the corner at lo to the one at hi; its height
// rises from lo.y to hi.y along z.
inline void addSlope(engine::NavInput& in, const engine::Vec3& lo, const engine::Vec3& hi, int area = 0) {
  using engine::Vec3;
  in.addTriangles({Vec3(lo.x, lo.y, lo.z), Vec3(hi.x, lo.y, lo.z), Vec3(hi.x, hi.y, hi.z), Vec3(lo.x, hi.y, hi.z)},
                  {0, 3, 2, 0, 2, 1}, area);
}

// Flat ground with its top at y = 0.
inline void addGround(engine::NavInput& in, float minX, float minZ, float maxX, float maxZ, int area = 0) {
  addBox(in, {minX, -0.5f, minZ}, {maxX, 0, maxZ}, area);
}

}  // namespace test
