/*
 * Checks that built nav tiles can be kept and handed out again as copies when a later build has
 * the same input and settings. Tiles are made with TileBuilder, given to keepTiles and asked for
 * with reuseKeptTiles, which either fills a grid and a tile list or returns false. Keeping is a
 * global switch, so the fixture turns it on before a test and off after it. The last test goes
 * through NavMesh::build instead and compares the paths found.
 */
#include "engine/nav/nav_kept_tiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/nav/nav_mesh.h"
#include "tests/engine/nav/nav_geometry.h"
#include "tests/support/engine_world.h"

namespace {

using engine::kNavAllAreas;
using engine::kNavObstacle;
using engine::NavBuildSettings;
using engine::NavInput;
using engine::Vec3;
namespace nav = engine::nav;

// 100 m x 100 m of 30 m tiles: a second area, a row of solid blocks and a raised slab.
NavInput town() {
  NavInput in;
  test::addGround(in, 0, 0, 100, 100);
  test::addGround(in, 60, 60, 80, 80, 3);
  // Blocks 8 m wide start every 11 m, from x = 5 to x = 82, which leaves gaps of 3 m to walk
  // through.
  for (int i = 0; i < 8; ++i) {
    const float x = 5.0f + 11.0f * static_cast<float>(i);
    test::addBox(in, {x, 0, 45}, {x + 8, 5, 55}, kNavObstacle);
  }
  test::addBox(in, {20, 0, 70}, {30, 0.3f, 80});
  return in;
}

NavBuildSettings tiled(int threads) {
  NavBuildSettings s;
  s.tileSize = 30;
  s.threads = threads;
  return s;
}

// Owns its tiles and frees them at the end of the scope. It is passed by reference so that each
// tile is freed by one owner.
struct Built {
  nav::TileGrid grid;
  std::vector<nav::TileData> tiles;
  ~Built() {
    for (auto& tile : tiles) nav::freeTileData(tile);
  }
};

// Expects an empty out: the assignment replaces the tile list without calling freeTileData on what
// it held.
void buildFresh(const NavInput& in, const NavBuildSettings& s, Built& out) {
  const nav::TileBuilder builder(in, s);
  out.grid = builder.grid();
  out.tiles = builder.buildAll(s.threads);
}

// Compares the grid first, then tile by tile down to the bytes. Sizes and null pointers are
// asserted before the bytes are read, and a tile without data is fine if both sides lack it. A
// failed ASSERT leaves this helper only, not the test that called it.
void expectSameTiles(const Built& a, const Built& b) {
  EXPECT_EQ(a.grid.origin, b.grid.origin);
  EXPECT_EQ(a.grid.tileWidth, b.grid.tileWidth);
  EXPECT_EQ(a.grid.columns, b.grid.columns);
  EXPECT_EQ(a.grid.rows, b.grid.rows);
  ASSERT_EQ(a.tiles.size(), b.tiles.size());
  for (size_t i = 0; i < a.tiles.size(); ++i) {
    const nav::TileData& x = a.tiles[i];
    const nav::TileData& y = b.tiles[i];
    SCOPED_TRACE("tile " + std::to_string(i));
    EXPECT_EQ(x.x, y.x);
    EXPECT_EQ(x.z, y.z);
    EXPECT_EQ(x.polygons, y.polygons);
    EXPECT_EQ(x.error, y.error);
    ASSERT_EQ(x.size, y.size);
    ASSERT_EQ(x.data == nullptr, y.data == nullptr);
    if (x.data) {
      EXPECT_EQ(std::vector<unsigned char>(x.data, x.data + x.size),
                std::vector<unsigned char>(y.data, y.data + y.size));
    }
  }
}

class NavKeptTiles : public ::testing::Test {
 protected:
  void SetUp() override { nav::setKeepingTiles(true); }
  void TearDown() override { nav::setKeepingTiles(false); }
};

TEST_F(NavKeptTiles, ACopyIsByteForByteWhatANewBuildMakesWhateverTheThreads) {
  const NavInput in = town();
  Built first, again, reused;
  buildFresh(in, tiled(1), first);
  nav::keepTiles(in, tiled(1), first.grid, first.tiles);
  buildFresh(in, tiled(4), again);
  // Kept from a build with one thread and asked for with four: the thread count is no part of the
  // match, because it must not change the result.
  ASSERT_TRUE(nav::reuseKeptTiles(in, tiled(4), reused.grid, reused.tiles));
  // With a single tile the threads would have nothing to share out.
  EXPECT_GT(reused.grid.count(), 1);
  expectSameTiles(first, again);
  expectSameTiles(again, reused);
  // Copies of their own: the mesh that takes one frees it, and the kept tiles stay for the next build.
  for (size_t i = 0; i < first.tiles.size(); ++i) {
    if (first.tiles[i].data) {
      EXPECT_NE(first.tiles[i].data, reused.tiles[i].data);
    }
  }
}

TEST_F(NavKeptTiles, AnyChangeToTheInputOrTheSettingsBuildsAnew) {
  struct Case {
    const char* name;
    std::function<void(NavInput&, NavBuildSettings&)> change;
  };
  const Case cases[] = {
      {"a vertex one float step higher",
       [](NavInput& in, NavBuildSettings&) { in.vertices[5].y = std::nextafter(in.vertices[5].y, 1.0f); }},
      {"a triangle in another area", [](NavInput& in, NavBuildSettings&) { in.areas.back() = 2; }},
      {"a triangle's corners in another order",
       [](NavInput& in, NavBuildSettings&) { std::swap(in.indices[0], in.indices[1]); }},
      {"a solid volume's corner moved",
       [](NavInput& in, NavBuildSettings&) { in.solidVolumes[0].points[0].x += 0.5f; }},
      {"one solid volume fewer", [](NavInput& in, NavBuildSettings&) { in.solidVolumes.pop_back(); }},
      {"a wider person", [](NavInput&, NavBuildSettings& s) { s.agentRadius = 0.4f; }},
      {"finer cells", [](NavInput&, NavBuildSettings& s) { s.cellSize = 0.1f; }},
      {"smaller tiles", [](NavInput&, NavBuildSettings& s) { s.tileSize = 20; }},
  };
  const NavInput in = town();
  Built first;
  buildFresh(in, tiled(2), first);
  nav::keepTiles(in, tiled(2), first.grid, first.tiles);
  // Each row changes one thing in a new copy of the input, so a field left out of the comparison
  // shows up under that row's name.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavInput changed = in;
    NavBuildSettings settings = tiled(2);
    c.change(changed, settings);
    Built reused;
    EXPECT_FALSE(nav::reuseKeptTiles(changed, settings, reused.grid, reused.tiles));
    EXPECT_TRUE(reused.tiles.empty());
  }
  // The refusals above must not have dropped the kept tiles: the unchanged input still finds them.
  Built same;
  EXPECT_TRUE(nav::reuseKeptTiles(in, tiled(2), same.grid, same.tiles));
  nav::setKeepingTiles(false);
  EXPECT_FALSE(nav::reuseKeptTiles(in, tiled(2), same.grid, same.tiles)) << "turned off, nothing is kept";
}

TEST_F(NavKeptTiles, AMeshMadeFromKeptTilesFindsTheSamePaths) {
  test::EngineWorld world;
  engine::NavMesh& mesh = world.scene.service<engine::NavMesh>();
  const NavInput in = town();
  std::vector<Vec3> corners[3];
  // The third run matters as much as the second: by then the mesh has freed its first copy, and
  // the kept tiles must have survived that.
  for (int run = 0; run < 3; ++run) {
    // The first build is made and kept, the later ones are copies; the mesh frees each as it is replaced.
    ASSERT_TRUE(mesh.build(in, tiled(2)));
    // 100 m in 30 m tiles needs 4 along each side, so 4 x 4 = 16.
    EXPECT_EQ(mesh.tileCount(), 16);
    engine::NavPath path;
    ASSERT_TRUE(mesh.findPath({2, 0, 2}, {98, 0, 98}, kNavAllAreas, path));
    EXPECT_EQ(path.status, engine::NavPathStatus::Complete);
    corners[run] = path.corners;
  }
  EXPECT_EQ(corners[0], corners[1]);
  EXPECT_EQ(corners[1], corners[2]);
}

}  // namespace
