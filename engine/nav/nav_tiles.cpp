/*
 * Cuts the input into a grid of square tiles and runs each through Recast, from voxels to polygons
 * to a Detour data block. The constructor fixes the grid, sorts the triangles into the tiles they
 * may touch and reduces solid volumes to convex outlines. After that the builder is only read, so
 * buildAll can build tiles on several threads at once. Input has to pass validateInput first,
 * because the constructor indexes and measures it without checks.
 */
#include "engine/nav/nav_tiles.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "engine/nav/nav_types.h"

namespace engine::nav {

static_assert(sizeof(Vec3) == 3 * sizeof(float), "vertices are handed to Recast as a float array");

namespace {

// Recast's own defaults for polygon shape; they keep polygons few without long thin slivers.
constexpr int kMaxVertsPerPoly = 6;
// Divided by the cell size before use, since Recast counts edge length in cells: 12 m at 0.3 m
// cells is 40.
constexpr float kMaxEdgeLength = 12.0f;          // metres
constexpr float kMaxSimplificationError = 1.3f;  // cells
// Recast spares regions that touch a tile's border, whose true size one tile cannot tell.
constexpr int kMinRegionCells = 8 * 8;           // smaller islands are dropped
constexpr int kMergeRegionCells = 20 * 20;
constexpr float kDetailSampleCells = 6.0f;
constexpr float kDetailMaxErrorCells = 2.0f;
// Recast's voxel border around a tile beyond the agent radius, so that erosion at tile edges matches
// the neighbour's.
constexpr int kExtraBorderCells = 3;
// Keeps 0.45 / 0.05 from flooring to 8 cells in float arithmetic.
constexpr float kCellRounding = 1e-3f;

// Deleter that carries the matching Recast free function in its type, so each early return in
// buildTile releases what was allocated so far.
template <class T, void (*Free)(T*)>
struct RecastFree {
  void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)>
using RecastPtr = std::unique_ptr<T, RecastFree<T, Free>>;
using Heightfield = RecastPtr<rcHeightfield, rcFreeHeightField>;
using CompactHeightfield = RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield>;
using ContourSet = RecastPtr<rcContourSet, rcFreeContourSet>;
using PolyMesh = RecastPtr<rcPolyMesh, rcFreePolyMesh>;
using PolyMeshDetail = RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail>;

// Convex hull in the xz plane (monotone chain), counter-clockwise.
std::vector<Vec2> hullXZ(const std::vector<Vec3>& points) {
  std::vector<Vec2> p;
  p.reserve(points.size());
  for (const Vec3& v : points) p.emplace_back(v.x, v.z);
  std::sort(p.begin(), p.end(), [](const Vec2& a, const Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  p.erase(std::unique(p.begin(), p.end()), p.end());
  // Fewer than three distinct points enclose no ground; the caller skips an empty outline.
  if (p.size() < 3) return {};
  auto cross = [](const Vec2& o, const Vec2& a, const Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  std::vector<Vec2> hull(2 * p.size());
  size_t k = 0;
  // Lower chain, left to right. A corner is dropped unless the turn at it is strictly left, so
  // points along a straight edge go too: for (0,0), (1,0), (2,0) the cross product is 0 and the
  // middle one is popped.
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  // Upper chain, right to left, starting at the last point but one. The bound k + 1 stops the pops
  // from eating into the finished lower chain.
  for (size_t i = p.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  // The upper chain ends on the point the lower one began with, so the repeat is cut off. Points
  // all on one line leave two corners here and count as no hull.
  hull.resize(k - 1);
  return hull.size() >= 3 ? hull : std::vector<Vec2>{};
}

}  // namespace

// A solid volume as an upright prism: its outline seen from above, between its lowest and highest
// point.
struct TileBuilder::Hull {
  std::vector<float> verts;  // x, y, z per corner, as Recast reads them
  float minY = 0, maxY = 0;
  // The y of these two holds world z; buildTile uses the box to skip volumes that lie off a tile.
  Vec2 minXZ{0}, maxXZ{0};
};

// Keeps a reference to the input, not a copy, so the input has to outlive the builder.
TileBuilder::TileBuilder(const NavInput& input, const NavBuildSettings& settings) : input_(input), settings_(settings) {
  // The tile is rounded to whole cells, so its real width can differ from the setting: 10 m at 0.3
  // m cells gives 33 cells, 9.9 m wide.
  tileCells_ = std::max(1, static_cast<int>(std::lround(settings.tileSize / settings.cellSize)));
  // A radius of 0.45 at 0.05 cells gives 9 cells, plus 3 extra makes a border of 12.
  borderCells_ =
      static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize - kCellRounding)) + kExtraBorderCells;
  grid_.tileWidth = static_cast<float>(tileCells_) * settings.cellSize;

  // The grid covers the walkable triangles; blockers matter only where they meet those.
  Vec2 lo(INFINITY), hi(-INFINITY);
  const size_t triangles = input.triangleCount();
  for (size_t t = 0; t < triangles; ++t) {
    if (input.areas[t] == kNavObstacle) continue;
    for (int k = 0; k < 3; ++k) {
      const Vec3& v = input.vertices[input.indices[3 * t + k]];
      lo = glm::min(lo, Vec2(v.x, v.z));
      hi = glm::max(hi, Vec2(v.x, v.z));
    }
  }
  grid_.origin = Vec3(lo.x, 0, lo.y);
  // At least one column, even when the walkable triangles have no extent along x; 25 m of ground
  // with 10 m tiles takes 3.
  grid_.columns = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) / grid_.tileWidth)));
  grid_.rows = std::max(1, static_cast<int>(std::ceil((hi.y - lo.y) / grid_.tileWidth)));

  const float border = static_cast<float>(borderCells_) * settings.cellSize;
  // Finds the tiles, last one included, whose area plus border a span of coordinates touches;
  // false when they are all off the grid. With 10 m tiles, a 1 m border and origin 0, a span from
  // 9.5 to 12 gives tiles 0 to 1, as both need it for matching edges.
  auto tileRange = [&](float minCoord, float maxCoord, float origin, int tiles, int& first, int& last) {
    first = static_cast<int>(std::floor((minCoord - border - origin) / grid_.tileWidth));
    last = static_cast<int>(std::floor((maxCoord + border - origin) / grid_.tileWidth));
    if (last < 0 || first >= tiles) return false;
    first = std::max(first, 0);
    last = std::min(last, tiles - 1);
    return true;
  };
  tileTriangles_.resize(grid_.count());
  // Obstacles are sorted in as well, since they block ground. The test uses the triangle's
  // bounding box, so a tile may list a triangle that misses it.
  for (size_t t = 0; t < triangles; ++t) {
    const Vec3& a = input.vertices[input.indices[3 * t]];
    const Vec3& b = input.vertices[input.indices[3 * t + 1]];
    const Vec3& c = input.vertices[input.indices[3 * t + 2]];
    int x0, x1, z0, z1;
    if (!tileRange(std::min({a.x, b.x, c.x}), std::max({a.x, b.x, c.x}), lo.x, grid_.columns, x0, x1)) continue;
    if (!tileRange(std::min({a.z, b.z, c.z}), std::max({a.z, b.z, c.z}), lo.y, grid_.rows, z0, z1)) continue;
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) tileTriangles_[z * grid_.columns + x].push_back(static_cast<int>(t));
  }

  for (const auto& volume : input.solidVolumes) {
    const std::vector<Vec2> outline = hullXZ(volume.points);
    if (outline.empty()) continue;
    Hull h;
    h.minY = INFINITY;
    h.maxY = -INFINITY;
    for (const Vec3& p : volume.points) {
      h.minY = std::min(h.minY, p.y);
      h.maxY = std::max(h.maxY, p.y);
    }
    h.minXZ = outline[0];
    h.maxXZ = outline[0];
    for (const Vec2& p : outline) {
      h.verts.insert(h.verts.end(), {p.x, h.minY, p.y});
      h.minXZ = glm::min(h.minXZ, p);
      h.maxXZ = glm::max(h.maxXZ, p);
    }
    hulls_.push_back(std::move(h));
  }
}

TileBuilder::~TileBuilder() = default;

// Three outcomes: data with its polygon count, neither data nor error when nothing walkable is
// left, or the name of the failed step in error.
TileData TileBuilder::buildTile(int tileX, int tileZ) const {
  TileData out;
  out.x = tileX;
  out.z = tileZ;
  const std::vector<int>& triangles = tileTriangles_[tileZ * grid_.columns + tileX];
  if (triangles.empty()) return out;

  const NavBuildSettings& s = settings_;
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.maxSlopeDegrees;
  // Height and radius round up and climb rounds down, so the voxel agent is not smaller or more
  // able than the real one, give or take a thousandth of a cell. With 0.2 m cells, a height of 1.7
  // becomes 9 cells and a climb of 0.5 becomes 2.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight - kCellRounding));
  cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight + kCellRounding));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize - kCellRounding));
  cfg.maxEdgeLen = static_cast<int>(kMaxEdgeLength / s.cellSize);
  cfg.maxSimplificationError = kMaxSimplificationError;
  cfg.minRegionArea = kMinRegionCells;
  cfg.mergeRegionArea = kMergeRegionCells;
  cfg.maxVertsPerPoly = kMaxVertsPerPoly;
  cfg.tileSize = tileCells_;
  cfg.borderSize = borderCells_;
  // Has to agree with the bounds set below: the tile plus a border on both sides.
  cfg.width = cfg.height = tileCells_ + 2 * borderCells_;
  cfg.detailSampleDist = kDetailSampleCells * s.cellSize;
  cfg.detailSampleMaxError = kDetailMaxErrorCells * s.cellHeight;

  // The tile's triangles, with Recast areas: ours shifted up by one, since Recast's 0 means unwalkable.
  const float slopeLimit = std::cos(s.maxSlopeDegrees * kDeg2Rad);
  std::vector<int> indices;
  std::vector<unsigned char> areas;
  indices.reserve(triangles.size() * 3);
  areas.reserve(triangles.size());
  float minY = INFINITY, maxY = -INFINITY;
  for (int t : triangles) {
    const Vec3& a = input_.vertices[input_.indices[3 * t]];
    const Vec3& b = input_.vertices[input_.indices[3 * t + 1]];
    const Vec3& c = input_.vertices[input_.indices[3 * t + 2]];
    for (int k = 0; k < 3; ++k) indices.push_back(input_.indices[3 * t + k]);
    const Vec3 normal = normalized(glm::cross(b - a, c - a));
    const int area = input_.areas[t];
    // The normal's y is the cosine of the slope, so a 45 degree limit asks for more than 0.707.
    // Winding matters: a triangle facing down has a negative y and only blocks.
    areas.push_back(area != kNavObstacle && normal.y > slopeLimit ? static_cast<unsigned char>(area + 1)
                                                                  : RC_NULL_AREA);
    minY = std::min({minY, a.y, b.y, c.y});
    maxY = std::max({maxY, a.y, b.y, c.y});
  }
  const float border = static_cast<float>(borderCells_) * s.cellSize;
  cfg.bmin[0] = grid_.origin.x + static_cast<float>(tileX) * grid_.tileWidth - border;
  cfg.bmin[1] = minY;
  cfg.bmin[2] = grid_.origin.z + static_cast<float>(tileZ) * grid_.tileWidth - border;
  cfg.bmax[0] = cfg.bmin[0] + grid_.tileWidth + 2 * border;
  cfg.bmax[1] = maxY + s.agentHeight;
  cfg.bmax[2] = cfg.bmin[2] + grid_.tileWidth + 2 * border;

  // One context per tile with logging and timers off; threads share none, and a failure is told by
  // its step name.
  rcContext ctx(false);
  auto fail = [&](const char* step) {
    out.error = step;
    return out;
  };
  Heightfield solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return fail("heightfield");
  if (!rcRasterizeTriangles(&ctx, reinterpret_cast<const float*>(input_.vertices.data()),
                            static_cast<int>(input_.vertices.size()), indices.data(), areas.data(),
                            static_cast<int>(areas.size()), *solid, cfg.walkableClimb))
    return fail("rasterising");
  // Has to run before the ledge filter, whose result it would otherwise override. It can make a
  // blocked surface walkable when it is within a climb of the walkable span below; the volumes
  // marked later are not affected by it.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  CompactHeightfield compact(rcAllocCompactHeightfield());
  if (!compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact))
    return fail("compact heightfield");
  // The compact form holds all that later steps need, so the larger grid's memory is given back
  // early.
  solid.reset();
  // Before erosion, so that people keep their radius off the volumes' sides too.
  for (const Hull& h : hulls_) {
    if (h.maxXZ.x < cfg.bmin[0] || h.minXZ.x > cfg.bmax[0] || h.maxXZ.y < cfg.bmin[2] || h.minXZ.y > cfg.bmax[2])
      continue;
    // Clears only floors between the volume's lowest and highest point, so ground well above or
    // below it stays walkable.
    rcMarkConvexPolyArea(&ctx, h.verts.data(), static_cast<int>(h.verts.size() / 3), h.minY, h.maxY, RC_NULL_AREA,
                         *compact);
  }
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact)) return fail("erosion");
  // rcBuildRegions works from this distance field, so it comes first. The border cells get no
  // walkable region there, which keeps polygons inside the tile proper.
  if (!rcBuildDistanceField(&ctx, *compact)) return fail("distance field");
  if (!rcBuildRegions(&ctx, *compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return fail("regions");

  ContourSet contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&ctx, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
    return fail("contours");
  // Nothing walkable survived, which is a normal result and not a failure.
  if (contours->nconts == 0) return out;
  PolyMesh polys(rcAllocPolyMesh());
  if (!polys || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys)) return fail("polygons");
  PolyMeshDetail detail(rcAllocPolyMeshDetail());
  if (!detail ||
      !rcBuildPolyMeshDetail(&ctx, *polys, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
    return fail("detail mesh");
  // Detour refuses to make data without polygons, so going on would report an empty tile as an
  // error.
  if (polys->npolys == 0) return out;

  // Back to our area numbers; one flag bit per area, which is what a query's mask filters on.
  for (int i = 0; i < polys->npolys; ++i) {
    // Undoes the shift by one before the flag is made: area 3 was stored as 4, becomes 3 again and
    // gets flag 8. Flags are 16 bits wide, so area numbers have to stay below 16.
    polys->areas[i] = static_cast<unsigned char>(polys->areas[i] - 1);
    polys->flags[i] = static_cast<unsigned short>(1u << polys->areas[i]);
  }

  dtNavMeshCreateParams params{};
  params.verts = polys->verts;
  params.vertCount = polys->nverts;
  params.polys = polys->polys;
  params.polyAreas = polys->areas;
  params.polyFlags = polys->flags;
  params.polyCount = polys->npolys;
  params.nvp = polys->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // World units here, where cfg held the same sizes in cells.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.maxClimb;
  params.tileX = tileX;
  // Detour calls the grid's second axis y; it is our z.
  params.tileY = tileZ;
  params.tileLayer = 0;
  // Recast has already taken the border off these bounds, so they match the Detour grid; those in
  // cfg still include it.
  rcVcopy(params.bmin, polys->bmin);
  rcVcopy(params.bmax, polys->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  if (!dtCreateNavMeshData(&params, &out.data, &out.size)) return fail("tile data");
  out.polygons = polys->npolys;
  return out;
}

// Threads draw tile numbers from one shared counter, so a slow tile does not hold up the others.
std::vector<TileData> TileBuilder::buildAll(int threads) const {
  const int count = grid_.count();
  std::vector<TileData> tiles(count);
  std::atomic<int> next{0};
  // Each tile lands in its own slot, so the result does not depend on which thread built it.
  auto work = [&] {
    // With 5 columns, number 13 is column 3 of row 2, the same row by row order as tileTriangles_.
    for (int i; (i = next.fetch_add(1)) < count;) tiles[i] = buildTile(i % grid_.columns, i / grid_.columns);
  };
  std::vector<std::thread> pool;
  // Starts at 1 because the calling thread works too: 8 threads for 3 tiles start only 2 more. The
  // grid has at least one tile, which clamp needs for a valid range.
  for (int t = 1; t < std::clamp(threads, 1, count); ++t) pool.emplace_back(work);
  work();
  // The workers use this function's locals by reference, so they have to finish before it returns.
  for (auto& t : pool) t.join();
  return tiles;
}

// Reports the first problem found. The array sizes are checked first, so the loops below can index
// areas and indices freely.
std::string validateInput(const NavInput& input) {
  if (input.indices.empty()) return "no triangles";
  if (input.indices.size() % 3 != 0)
    return std::to_string(input.indices.size()) + " indices do not make whole triangles";
  const size_t triangles = input.triangleCount();
  if (input.areas.size() != triangles)
    return std::to_string(input.areas.size()) + " areas for " + std::to_string(triangles) + " triangles";
  for (size_t i = 0; i < input.vertices.size(); ++i)
    if (!std::isfinite(input.vertices[i].x) || !std::isfinite(input.vertices[i].y) ||
        !std::isfinite(input.vertices[i].z))
      return "vertex " + std::to_string(i) + " is not a finite point";
  bool anyWalkable = false;
  for (size_t t = 0; t < triangles; ++t) {
    for (int k = 0; k < 3; ++k) {
      const int v = input.indices[3 * t + k];
      // The sign is tested before the cast, which would turn a negative index into a huge one.
      if (v < 0 || static_cast<size_t>(v) >= input.vertices.size())
        return "triangle " + std::to_string(t) + " uses vertex " + std::to_string(v) + " of " +
               std::to_string(input.vertices.size());
    }
    const int area = input.areas[t];
    if (area != kNavObstacle && (area < 0 || area >= kNavAreaCount))
      return "triangle " + std::to_string(t) + " has area " + std::to_string(area) + " (areas are 0 to " +
             std::to_string(kNavAreaCount - 1) + ", or -1 for obstacles)";
    anyWalkable = anyWalkable || area != kNavObstacle;
  }
  // Without one the constructor's bounds would stay infinite and the grid would have no size.
  if (!anyWalkable) return "no walkable triangle";
  return {};
}

void freeTileData(TileData& tile) {
  // Detour allocated the block, so Detour's own free has to release it. Clearing the pointer makes
  // a second call do nothing.
  dtFree(tile.data);
  tile.data = nullptr;
  tile.size = 0;
}

}  // namespace engine::nav
