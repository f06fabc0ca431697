/*
 * Merges one mesh's triangles into the build input, giving each the same area.
 */
#include "engine/nav/nav_input.h"

namespace engine {

void NavInput::addTriangles(const std::vector<Vec3>& triangleVertices, const std::vector<int>& triangleIndices,
                            int area) {
  // Taken before the insert: with 4 vertices already stored, index 0 becomes 4.
  const int base = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), triangleVertices.begin(), triangleVertices.end());
  for (int i : triangleIndices) indices.push_back(base + i);
  areas.insert(areas.end(), triangleIndices.size() / 3, area);
}

}  // namespace engine
