/*
 * Builds nav meshes from small worlds of boxes and slopes and checks what paths, nearest points
 * and raycasts come back. A test fills a NavInput, builds it into the scene's NavMesh service and
 * then asks, mostly through static calls that reach the mesh of the fixture's scene. A new build
 * replaces the mesh before it, and a failed one leaves none. Expected positions allow for the
 * agent radius taken off at edges and for the cells the surface is cut into.
 */
#include "engine/nav/nav_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "tests/engine/nav/nav_geometry.h"
#include "tests/support/engine_world.h"

namespace {

using engine::kNavAllAreas;
using engine::kNavObstacle;
using engine::kNavWalkableMask;
using engine::NavHit;
using engine::NavInput;
using engine::NavMesh;
using engine::NavPath;
using engine::NavPathStatus;
using engine::Vec3;

// The mesh lies up to one cell height (0.05 m) above the surface it was built from.
constexpr float kOnMesh = 0.06f;

// nav refers into world.scene, so world has to be declared first: members are built in the order
// of their declaration.
class NavMeshTest : public ::testing::Test {
 protected:
  test::EngineWorld world;
  NavMesh& nav = world.scene.service<NavMesh>();
};

// A room of 10 m x 10 m inside 0.3 m walls, with an optional doorway in the wall at z = 5.
NavInput walledRoom(bool doorway) {
  NavInput in;
  test::addGround(in, 0, 0, 20, 20);
  const float top = 2.5f;
  test::addBox(in, {5, 0, 14.7f}, {15, top, 15}, kNavObstacle);
  test::addBox(in, {4.7f, 0, 5}, {5, top, 15}, kNavObstacle);
  test::addBox(in, {15, 0, 5}, {15.3f, top, 15}, kNavObstacle);
  if (doorway) {
    // The two wall pieces leave x = 9 to 11 open. With 0.3 m taken off on either side, a strip 1.4
    // m wide is left to walk through.
    test::addBox(in, {4.7f, 0, 4.7f}, {9, top, 5}, kNavObstacle);
    test::addBox(in, {11, 0, 4.7f}, {15.3f, top, 5}, kNavObstacle);
  } else {
    test::addBox(in, {4.7f, 0, 4.7f}, {15.3f, top, 5}, kNavObstacle);
  }
  return in;
}

TEST_F(NavMeshTest, RampLinksTheGroundFloorToTheUpperFloor) {
  struct Case {
    const char* name;
    float rampRun;  // 0: no ramp
    NavPathStatus status;
    float endHeight;
  };
  const Case cases[] = {
      {"gentle ramp", 8.0f, NavPathStatus::Complete, 3.0f},
      {"no ramp", 0.0f, NavPathStatus::Partial, 0.0f},
      {"ramp too steep", 1.2f, NavPathStatus::Partial, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavInput in;
    test::addGround(in, 0, 0, 20, 20);
    test::addBox(in, {0, 2.8f, 12}, {20, 3, 20});
    // The slope ends at z = 12, where the upper floor begins. A rise of 3 m over 8 m is about 21
    // degrees, over 1.2 m about 68 degrees, which is too steep to walk.
    if (c.rampRun > 0) test::addSlope(in, {8, 0, 12 - c.rampRun}, {11, 3, 12});
    ASSERT_TRUE(nav.build(in));

    const Vec3 from(15, 0, 5), goal(15, 3, 16);
    NavPath path;
    // True in the partial cases too: the result says that a path was made, and the status says
    // whether it reaches the goal.
    EXPECT_TRUE(NavMesh::calculatePath(from, goal, kNavAllAreas, path));
    EXPECT_EQ(path.status, c.status);
    ASSERT_GE(path.corners.size(), 2u);
    EXPECT_LT(engine::distance(path.corners.front(), from), kOnMesh);
    // A partial path stays on the ground floor, so its end height tells the two outcomes apart.
    EXPECT_NEAR(path.corners.back().y, c.endHeight, 0.15f);
    if (c.status == NavPathStatus::Complete) {
      EXPECT_LT(engine::distance(path.corners.back(), goal), kOnMesh);
    }
  }
}

TEST_F(NavMeshTest, WalledRoomGivesPartialPathThatEndsAtTheWall) {
  ASSERT_TRUE(nav.build(walledRoom(false)));
  NavPath path;
  EXPECT_TRUE(NavMesh::calculatePath({10, 0, 10}, {10, 0, 1}, kNavAllAreas, path));
  EXPECT_EQ(path.status, NavPathStatus::Partial);
  ASSERT_FALSE(path.corners.empty());
  // No corner may lie beyond the walls, or the path would have passed through one.
  for (const Vec3& corner : path.corners) {
    EXPECT_GT(corner.x, 5.0f);
    EXPECT_LT(corner.x, 15.0f);
    EXPECT_GT(corner.z, 5.0f);
  }
  EXPECT_LT(path.corners.back().z, 6.0f);  // the inner face is at z = 5

  ASSERT_TRUE(nav.build(walledRoom(true)));
  EXPECT_TRUE(NavMesh::calculatePath({10, 0, 10}, {10, 0, 1}, kNavAllAreas, path));
  EXPECT_EQ(path.status, NavPathStatus::Complete);
  EXPECT_LT(engine::distance(path.corners.back(), {10, 0, 1}), kOnMesh);
}

TEST_F(NavMeshTest, InsideOfAClosedBuildingAndItsRoofAreNotWalked) {
  NavInput in;
  test::addGround(in, 0, 0, 30, 30);
  test::addBox(in, {10, 0, 10}, {20, 4, 20}, kNavObstacle);
  ASSERT_TRUE(nav.build(in));
  NavHit hit;
  // From the centre the walls are 5 m away, so a radius of 3 finds nothing unless the floor inside
  // was kept. A radius of 6 reaches past the wall and the agent radius, 5.3 m out.
  EXPECT_FALSE(NavMesh::samplePosition({15, 0, 15}, 3, kNavAllAreas, hit));  // floor inside
  EXPECT_FALSE(NavMesh::samplePosition({15, 4, 15}, 1, kNavAllAreas, hit));  // roof
  ASSERT_TRUE(NavMesh::samplePosition({15, 0, 15}, 6, kNavAllAreas, hit));
  EXPECT_GT(hit.distance, 5.0f);  // found outside the walls
}

TEST_F(NavMeshTest, SamplePositionFindsTheNearestPointWithinTheRadius) {
  NavInput in;
  test::addGround(in, 0, 0, 10, 10);
  test::addGround(in, 20, 0, 30, 10, 3);  // an island of area 3
  ASSERT_TRUE(nav.build(in));
  // The position counts only when found is true. From x = 12 the edge at 9.7 is 2.3 m away, inside
  // a radius of 3 but not of 2. From x = 19 the island's edge at 20.3 is 1.3 m away and the
  // ground's 9.3 m, so the mask alone decides which one is returned.
  struct Case {
    const char* name;
    Vec3 point;
    float radius;
    int mask;
    bool found;
    Vec3 position;
  };
  // The ground's walkable edge is the agent radius (0.3 m) in from its side.
  const Case cases[] = {
      {"above", {5, 2, 5}, 3, kNavAllAreas, true, {5, 0, 5}},
      {"above, radius too small", {5, 2, 5}, 1.5f, kNavAllAreas, false, {}},
      {"beside the edge", {12, 0, 5}, 3, kNavAllAreas, true, {9.7f, 0, 5}},
      {"beside the edge, radius too small", {12, 0, 5}, 2, kNavAllAreas, false, {}},
      {"island nearer but masked out", {19, 0, 5}, 10, kNavWalkableMask, true, {9.7f, 0, 5}},
      {"island in the mask", {19, 0, 5}, 10, kNavAllAreas, true, {20.3f, 0, 5}},
      {"negative radius", {5, 0, 5}, -1, kNavAllAreas, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavHit hit;
    ASSERT_EQ(NavMesh::samplePosition(c.point, c.radius, c.mask, hit), c.found);
    if (!c.found) continue;
    EXPECT_LT(engine::distance(hit.position, c.position), 0.16f);
    // The distance is measured from the point asked about, height included, so 2 m above the
    // ground gives about 2.
    EXPECT_NEAR(hit.distance, engine::distance(c.point, hit.position), 1e-4f);
  }
}

TEST_F(NavMeshTest, MaskDecidesWhetherAPathCrossesAnArea) {
  // A strip of area 2 across z = 14..16, open at x > 25.
  NavInput in;
  test::addGround(in, 0, 0, 30, 14);
  test::addGround(in, 0, 14, 25, 16, 2);
  test::addGround(in, 25, 14, 30, 16);
  test::addGround(in, 0, 16, 30, 30);
  ASSERT_TRUE(nav.build(in));
  const Vec3 from(5, 0, 5), to(5, 0, 25);
  // Starting at 0 is enough because the ground has no negative x.
  auto widest = [](const NavPath& p) {
    float x = 0;
    for (const Vec3& c : p.corners) x = std::max(x, c.x);
    return x;
  };

  NavPath through, around;
  // The shift binds tighter than the bar, so this is the walkable mask plus the bit of area 2.
  ASSERT_TRUE(NavMesh::calculatePath(from, to, kNavWalkableMask | 1 << 2, through));
  EXPECT_EQ(through.status, NavPathStatus::Complete);
  // Two corners, start and goal, mean a straight line over the strip.
  EXPECT_EQ(through.corners.size(), 2u);
  ASSERT_TRUE(NavMesh::calculatePath(from, to, kNavWalkableMask, around));
  EXPECT_EQ(around.status, NavPathStatus::Complete);
  // Without area 2 the only way across is the opening beyond x = 25.
  EXPECT_GT(widest(around), 25.0f);
}

TEST_F(NavMeshTest, RaycastStopsAtTheMeshEdge) {
  NavInput in;
  test::addGround(in, 0, 0, 20, 20);
  test::addBox(in, {9, 0, 0}, {11, 3, 12}, kNavObstacle);
  ASSERT_TRUE(nav.build(in));
  NavHit hit;
  // True means that the ray was stopped. The block's face is at x = 9 and the walkable edge 0.3 m
  // before it, at 8.7, which is 3.7 m from the start.
  EXPECT_TRUE(NavMesh::raycast({5, 0, 5}, {15, 0, 5}, kNavAllAreas, hit));
  EXPECT_NEAR(hit.position.x, 8.7f, 0.16f);
  EXPECT_NEAR(hit.position.z, 5.0f, 0.01f);
  EXPECT_NEAR(hit.distance, 3.7f, 0.16f);

  // At z = 15 the ray passes the block, which ends at z = 12. False means that it got through, and
  // the hit then holds the target.
  EXPECT_FALSE(NavMesh::raycast({5, 0, 15}, {15, 0, 15}, kNavAllAreas, hit));
  EXPECT_LT(engine::distance(hit.position, {15, 0, 15}), kOnMesh);
}

TEST_F(NavMeshTest, QueriesWithoutAMeshFailAndSaySo) {
  NavPath path;
  // The path is filled beforehand to show that a failed query clears old results instead of
  // leaving them to be followed.
  path.corners = {Vec3(1)};
  path.status = NavPathStatus::Complete;
  NavHit hit;
  EXPECT_FALSE(NavMesh::calculatePath({0, 0, 0}, {1, 0, 1}, kNavAllAreas, path));
  EXPECT_EQ(path.status, NavPathStatus::Invalid);
  EXPECT_TRUE(path.corners.empty());
  EXPECT_FALSE(NavMesh::samplePosition({0, 0, 0}, 5, kNavAllAreas, hit));
  // Without a mesh a raycast reports a hit, so a caller doesn't take the way for free.
  EXPECT_TRUE(NavMesh::raycast({0, 0, 0}, {1, 0, 1}, kNavAllAreas, hit));
  for (const char* query : {"calculatePath", "samplePosition", "raycast"})
    EXPECT_TRUE(engine::log::contains(std::string("nav: ") + query + " called on a scene with no nav mesh"));
}

TEST_F(NavMeshTest, PathEndsOffTheMeshGiveAnInvalidPath) {
  NavInput in;
  test::addGround(in, 0, 0, 10, 10);
  ASSERT_TRUE(nav.build(in));
  NavPath path;
  // The mesh ends near z = 9.7, over 4 m short of this goal. Unlike a goal that is on the mesh but
  // can't be reached, this gives no partial path.
  EXPECT_FALSE(NavMesh::calculatePath({5, 0, 5}, {5, 0, 14}, kNavAllAreas, path));
  EXPECT_EQ(path.status, NavPathStatus::Invalid);
  EXPECT_TRUE(engine::log::contains("calculatePath goal (5.00, 0.00, 14.00) is not near the nav mesh"));
  EXPECT_FALSE(NavMesh::calculatePath({5, 5, 5}, {5, 0, 5}, kNavAllAreas, path));
  EXPECT_TRUE(engine::log::contains("calculatePath start (5.00, 5.00, 5.00) is not near the nav mesh"));
  EXPECT_TRUE(path.corners.empty());
}

TEST_F(NavMeshTest, BadInputLeavesNoMeshAndSaysWhy) {
  NavInput good;
  // A single box: 8 vertices and 12 triangles, the numbers that the messages below quote.
  test::addGround(good, 0, 0, 10, 10);
  struct Case {
    const char* name;
    NavInput input;
    const char* logged;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}, "no triangles"});
  {
    NavInput in = good;
    in.indices.pop_back();
    cases.push_back({"broken triangle", in, "indices do not make whole triangles"});
  }
  {
    NavInput in = good;
    in.areas.pop_back();
    cases.push_back({"missing area", in, "11 areas for 12 triangles"});
  }
  {
    NavInput in = good;
    // Index 4 belongs to triangle 4 / 3 = 1, the one named in the message.
    in.indices[4] = 99;
    cases.push_back({"vertex out of range", in, "triangle 1 uses vertex 99 of 8"});
  }
  {
    NavInput in = good;
    in.areas[2] = 20;
    cases.push_back({"area out of range", in, "triangle 2 has area 20"});
  }
  {
    NavInput in = good;
    in.vertices[0].y = NAN;
    cases.push_back({"not a number", in, "vertex 0 is not a finite point"});
  }
  {
    NavInput in;
    test::addGround(in, 0, 0, 10, 10, kNavObstacle);
    cases.push_back({"only obstacles", in, "no walkable triangle"});
  }
  {
    NavInput in;
    // Taking 0.3 m off both sides of a 0.4 m strip leaves nothing.
    test::addGround(in, 0, 0, 0.4f, 10);  // narrower than a person
    cases.push_back({"nothing left after the radius", in, "no walkable surface"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A good mesh is built before each bad input, so isBuilt() being false shows that the failed
    // build also dropped the old mesh. The log is cleared in between so that the message found is
    // from this row.
    ASSERT_TRUE(nav.build(good));
    engine::log::clear();
    EXPECT_FALSE(nav.build(c.input));
    EXPECT_FALSE(nav.isBuilt());
    // On failure the last log line is printed; back() must not be called on an empty list.
    EXPECT_TRUE(engine::log::contains(c.logged))
        << (engine::log::entries().empty() ? "" : engine::log::entries().back().text);
  }
}

TEST_F(NavMeshTest, PathAcrossTileBordersIsCompleteAndTheSameForAnyThreadCount) {
  // 100 m x 100 m of 30 m tiles with a row of blocks to walk around.
  NavInput in;
  test::addGround(in, 0, 0, 100, 100);
  for (int i = 0; i < 8; ++i) {
    const float x = 5.0f + 11.0f * static_cast<float>(i);
    test::addBox(in, {x, 0, 45}, {x + 8, 5, 55}, kNavObstacle);
  }
  std::vector<Vec3> corners[2];
  for (int run = 0; run < 2; ++run) {
    engine::NavBuildSettings settings;
    settings.tileSize = 30;
    settings.threads = run == 0 ? 1 : 4;
    ASSERT_TRUE(nav.build(in, settings));
    // 100 m in 30 m tiles makes 4 x 4 = 16, so the path from corner to corner has borders to
    // cross.
    EXPECT_EQ(nav.tileCount(), 16);
    NavPath path;
    ASSERT_TRUE(nav.findPath({2, 0, 2}, {98, 0, 98}, kNavAllAreas, path));
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    EXPECT_LT(engine::distance(path.corners.back(), {98, 0, 98}), kOnMesh);
    corners[run] = path.corners;
  }
  // Compared exactly, without a tolerance: the number of threads may change the time a build takes
  // but not its result.
  EXPECT_EQ(corners[0], corners[1]);
}

}  // namespace
