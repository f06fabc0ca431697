/*
 * Turns level geometry into a Detour nav mesh and sets up the query object that searches it. A
 * build clears the old mesh, validates the input, takes kept tiles or builds new ones, then hands
 * the tile buffers to the mesh, which owns them from then on. The query is set up last, and its
 * presence is what marks the mesh as built. A tile that fails is logged and left out, and the
 * build still succeeds if at least one tile gets in.
 */
#include "engine/nav/nav_mesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/nav/nav_kept_tiles.h"
#include "engine/nav/nav_tiles.h"

namespace engine {
namespace {

// Enough for a walk across the whole town without running out halfway.
constexpr int kMaxSearchNodes = 8192;
// A Detour polygon reference holds the tile, the polygon and a salt of at least 10 bits in 32 bits.
constexpr int kTileAndPolyBits = 22;
constexpr int kMinPolyBits = 10;

// Bits needed to number count things from 0: 100 gives 7, since 64 is too few and 128 is enough,
// and 1 gives 0.
int bitsFor(int count) {
  int bits = 0;
  while ((1 << bits) < count) ++bits;
  return bits;
}

}  // namespace

void NavMesh::MeshFree::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
void NavMesh::QueryFree::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

NavMesh::NavMesh(Scene& scene) : scene_(scene) {}
// Members are destroyed in reverse order of declaration, so query_ goes before the mesh_ it points
// to.
NavMesh::~NavMesh() = default;

void NavMesh::reuseTiles(bool on) { nav::setKeepingTiles(on); }

void NavMesh::clear() {
  // The query holds a plain pointer to the mesh, so it goes first.
  query_.reset();
  mesh_.reset();
  tileCount_ = 0;
}

bool NavMesh::build(const NavInput& input, const NavBuildSettings& settings) {
  clear();
  if (const std::string problem = nav::validateInput(input); !problem.empty()) {
    log::error("nav mesh not built: " + problem);
    return false;
  }
  nav::TileGrid grid;
  std::vector<nav::TileData> tiles;
  if (!nav::reuseKeptTiles(input, settings, grid, tiles)) {
    const nav::TileBuilder builder(input, settings);
    grid = builder.grid();
    // Of the 22 bits, 4096 tiles take 12 and leave 10 for polygons; one tile more needs 13 and is
    // refused. Reused tiles skip this check, since keepTiles runs only after it has passed.
    if (kTileAndPolyBits - bitsFor(grid.count()) < kMinPolyBits) {
      log::error("nav mesh not built: " + std::to_string(grid.count()) + " tiles are too many; use larger tiles");
      return false;
    }
    // hardware_concurrency may return 0, which the max below turns into one thread.
    const int threads = settings.threads > 0 ? settings.threads : static_cast<int>(std::thread::hardware_concurrency());
    tiles = builder.buildAll(std::max(threads, 1));
    nav::keepTiles(input, settings, grid, tiles);
  }
  const int tileBits = bitsFor(grid.count());
  const int polyBits = kTileAndPolyBits - tileBits;

  dtNavMeshParams params{};
  params.orig[0] = grid.origin.x;
  params.orig[1] = 0;
  params.orig[2] = grid.origin.z;
  params.tileWidth = params.tileHeight = grid.tileWidth;
  // Both limits are powers of two: 100 tiles give 128 tile slots and 2^15 = 32768 polygons per
  // tile.
  params.maxTiles = 1 << tileBits;
  params.maxPolys = 1 << polyBits;
  mesh_.reset(dtAllocNavMesh());
  if (!mesh_ || dtStatusFailed(mesh_->init(&params))) {
    // No mesh owns the tiles yet, so they are freed here.
    for (auto& tile : tiles) nav::freeTileData(tile);
    clear();
    log::error("nav mesh not built: Detour could not set up the tile grid");
    return false;
  }

  int polygons = 0;
  for (auto& tile : tiles) {
    const std::string where = "nav mesh tile (" + std::to_string(tile.x) + ", " + std::to_string(tile.z) + ")";
    if (!tile.error.empty()) {
      log::error(where + " left out: its " + tile.error + " step failed");
      continue;
    }
    if (!tile.data) continue;
    if (tile.polygons > params.maxPolys) {
      log::error(where + " left out: " + std::to_string(tile.polygons) + " polygons are too many; use smaller tiles");
      nav::freeTileData(tile);
      continue;
    }
    // DT_TILE_FREE_DATA passes the buffer to the mesh, but only on success; a refused one is still
    // ours to free.
    if (dtStatusFailed(mesh_->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
      log::error(where + " left out: Detour refused its data");
      nav::freeTileData(tile);
      continue;
    }
    ++tileCount_;
    polygons += tile.polygons;
  }
  if (tileCount_ == 0) {
    clear();
    log::error("nav mesh not built: no walkable surface is left after slope, clearance and radius");
    return false;
  }

  query_.reset(dtAllocNavMeshQuery());
  if (!query_ || dtStatusFailed(query_->init(mesh_.get(), kMaxSearchNodes))) {
    clear();
    log::error("nav mesh not built: the query could not be set up");
    return false;
  }
  log::info("nav mesh built: " + std::to_string(tileCount_) + " tiles, " + std::to_string(polygons) + " polygons");
  return true;
}

bool NavMesh::ready(const char* queryName) const {
  if (isBuilt()) return true;
  log::once(std::string("nav.nomesh.") + queryName,
            std::string("nav: ") + queryName + " called on a scene with no nav mesh built");
  return false;
}

bool NavMesh::calculatePath(const Vec3& from, const Vec3& to, int areaMask, NavPath& out) {
  return Scene::current().service<NavMesh>().findPath(from, to, areaMask, out);
}

bool NavMesh::samplePosition(const Vec3& p, float maxDistance, int areaMask, NavHit& hit) {
  return Scene::current().service<NavMesh>().findNearest(p, maxDistance, areaMask, hit);
}

bool NavMesh::raycast(const Vec3& from, const Vec3& to, int areaMask, NavHit& hit) {
  return Scene::current().service<NavMesh>().castRay(from, to, areaMask, hit);
}

}  // namespace engine
