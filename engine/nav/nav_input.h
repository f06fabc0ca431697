#pragma once
// What a nav mesh is built from: world-space triangles tagged with areas, solid volumes, and the
// size of the people who walk it.
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A triangle's area: 0..kNavAreaCount-1 where it may be walked, or this for geometry that only blocks.
inline constexpr int kNavObstacle = -1;

struct NavInput {
  std::vector<Vec3> vertices;
  // Three per triangle. A triangle's walkable side is the one its normal (b - a) x (c - a) points to.
  std::vector<int> indices;
  // One per triangle.
  std::vector<int> areas;
  // Convex solids (the hull of the points, floor to top): nothing inside them is walked. Triangles alone
  // leave the inside of a closed building hollow, and the floor in there would become an island.
  struct Volume {
    std::vector<Vec3> points;
  };
  std::vector<Volume> solidVolumes;

  // Appends triangles in the area given (kNavObstacle for blockers).
  void addTriangles(const std::vector<Vec3>& triangleVertices, const std::vector<int>& triangleIndices, int area);
  size_t triangleCount() const { return indices.size() / 3; }
};

struct NavBuildSettings {
  float agentRadius = 0.3f;
  float agentHeight = 1.7f;
  float maxClimb = 0.45f;
  float maxSlopeDegrees = 45.0f;
  float cellSize = 0.15f;
  // Fine enough that the climb and height above are whole numbers of cells.
  float cellHeight = 0.05f;
  // Side of one tile in metres; a tile is rebuilt and searched as a unit.
  float tileSize = 30.0f;
  // Threads for the tile builds; 0 uses every hardware thread. The mesh is the same for any count.
  int threads = 0;
};

}  // namespace engine
