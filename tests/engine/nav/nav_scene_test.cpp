/*
 * Checks which of a scene's colliders buildFromScene makes walkable, which ones block and which it
 * passes over. Tests place boxes through the fixture's helper, build, and then query through
 * NavMesh's static calls. The mesh is made from the scene as it is at that moment, so colliders
 * are set up before the build.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "tests/support/engine_world.h"

namespace {

using engine::kNavAllAreas;
using engine::NavMesh;
using engine::NavPath;
using engine::NavPathStatus;
using engine::Vec3;

class NavSceneTest : public ::testing::Test {
 protected:
  // Takes a centre and a full size: the ground boxes at y = -0.5 with a height of 1 have their top
  // at y = 0.
  engine::BoxCollider* box(const char* name, const Vec3& centre, const Vec3& size, bool walkable, int area = 0) {
    auto object = world.scene.create(name, centre);
    auto* collider = object->addComponent<engine::BoxCollider>();
    collider->setSize(size);
    collider->navWalkable = walkable;
    collider->navArea = area;
    return collider;
  }
  NavMesh& nav() { return world.scene.service<NavMesh>(); }
  test::EngineWorld world;
};

TEST_F(NavSceneTest, WalkableCollidersAreWalkedAndOthersBlock) {
  box("Ground", {15, -0.5f, 15}, {30, 1, 30}, true, 3);
  box("House", {15, 2, 15}, {10, 4, 10}, false);
  ASSERT_TRUE(nav().buildFromScene());

  engine::NavHit hit;
  // The mask 1 << 3 lets in area 3 alone.
  EXPECT_TRUE(NavMesh::samplePosition({2, 0, 2}, 1, 1 << 3, hit));
  EXPECT_FALSE(NavMesh::samplePosition({2, 0, 2}, 1, engine::kNavWalkableMask, hit));  // the ground is area 3
  EXPECT_FALSE(NavMesh::samplePosition({15, 0, 15}, 3, kNavAllAreas, hit));            // inside the house
  EXPECT_FALSE(NavMesh::samplePosition({15, 4, 15}, 1, kNavAllAreas, hit));            // its roof

  NavPath path;
  ASSERT_TRUE(NavMesh::calculatePath({15, 0, 5}, {15, 0, 25}, kNavAllAreas, path));
  EXPECT_EQ(path.status, NavPathStatus::Complete);
  EXPECT_GT(path.corners.size(), 2u);  // around the house
}

TEST_F(NavSceneTest, OnlyEnabledStaticSolidCollidersBlock) {
  struct Case {
    const char* name;
    void (*change)(engine::BoxCollider& crate);
    bool blocks;
  };
  const Case cases[] = {
      {"static", [](engine::BoxCollider&) {}, true},
      {"on a moving body", [](engine::BoxCollider& c) { c.object().addComponent<engine::RigidBody>(); }, false},
      {"trigger", [](engine::BoxCollider& c) { c.setTrigger(true); }, false},
      {"disabled", [](engine::BoxCollider& c) { c.setEnabled(false); }, false},
      {"object inactive", [](engine::BoxCollider& c) { c.object().setActive(false); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the crate of an earlier row would still stand there and block the way.
    world.scene.clear();
    box("Ground", {15, -0.5f, 15}, {30, 1, 30}, true);
    c.change(*box("Crate", {15, 1, 15}, {4, 2, 4}, false));
    ASSERT_TRUE(nav().buildFromScene());
    NavPath path;
    ASSERT_TRUE(NavMesh::calculatePath({15, 0, 5}, {15, 0, 25}, kNavAllAreas, path));
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    // The crate sits on the straight line between the two points. Two corners mean that the path
    // runs right through its place, more that it goes around.
    EXPECT_EQ(path.corners.size() > 2, c.blocks);
  }
}

TEST_F(NavSceneTest, ColliderWithAnAreaOutOfRangeOnlyBlocksAndSaysSo) {
  box("Ground", {15, -0.5f, 15}, {30, 1, 30}, true);
  box("Stage", {15, 0.5f, 15}, {6, 1, 6}, true, 40);
  ASSERT_TRUE(nav().buildFromScene());
  EXPECT_TRUE(engine::log::contains("nav: collider on 'Stage' has area 40"));
  engine::NavHit hit;
  // The stage's top is at y = 1 and the ground 1 m below it, out of reach of the 0.5 m radius, so
  // a hit could only come from the stage.
  EXPECT_FALSE(NavMesh::samplePosition({15, 1, 15}, 0.5f, kNavAllAreas, hit));
}

}  // namespace
