/*
 * Puts NavAgent components on a 10 m square of flat ground and checks when an agent moves its
 * object and when it leaves it alone. An agent looks for the mesh as soon as it is added or
 * enabled again, so the fixture builds the mesh before a test creates one. From then on the agent
 * has a point of its own on the mesh, which the object follows only while updatePosition is set.
 */
#include "engine/nav/nav_agent.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/nav/nav_mesh.h"
#include "tests/engine/nav/nav_geometry.h"
#include "tests/support/engine_world.h"

namespace {

using engine::NavAgent;
using engine::Vec3;

class NavAgentTest : public ::testing::Test {
 protected:
  NavAgentTest() {
    engine::NavInput ground;
    test::addGround(ground, 0, 0, 10, 10);
    // EXPECT rather than ASSERT, because ASSERT returns from the function and can't be used in a
    // constructor.
    EXPECT_TRUE(world.scene.service<engine::NavMesh>().build(ground));
  }
  test::EngineWorld world;
};

// The mesh lies up to one cell height (0.05 m) above the surface it was built from.
constexpr float kOnMesh = 0.06f;

float offBy(const Vec3& a, const Vec3& b) { return engine::distance(a, b); }

TEST_F(NavAgentTest, EnablingSnapsTheObjectOntoTheMesh) {
  auto person = world.scene.create("person", {3, 1.5f, 3});
  auto* agent = person->addComponent<NavAgent>();
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_LT(offBy(person->transform().position(), {3, 0, 3}), kOnMesh);

  agent->setEnabled(false);
  EXPECT_FALSE(agent->isOnNavMesh());
  person->transform().setPosition({6, 2, 4});
  EXPECT_EQ(person->transform().position(), Vec3(6, 2, 4));  // a disabled agent leaves it alone
  agent->setEnabled(true);
  EXPECT_LT(offBy(person->transform().position(), {6, 0, 4}), kOnMesh);
}

TEST_F(NavAgentTest, WithoutPositionUpdatesTheObjectStays) {
  auto person = world.scene.create("person", {3, 1.5f, 3});
  auto* agent = person->addComponent<NavAgent>();
  // Adding the component has already snapped the object, so the agent is switched off, changed and
  // switched on again to try enabling with the flag cleared.
  agent->setEnabled(false);
  agent->updatePosition = false;
  person->transform().setPosition({5, 1, 5});
  agent->setEnabled(true);
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_EQ(person->transform().position(), Vec3(5, 1, 5));
  EXPECT_LT(offBy(agent->position(), {5, 0, 5}), kOnMesh);
}

TEST_F(NavAgentTest, FarFromTheMeshItStaysAndSaysSo) {
  auto person = world.scene.create("flyer", {5, 10, 5});
  auto* agent = person->addComponent<NavAgent>();
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_EQ(person->transform().position(), Vec3(5, 10, 5));
  EXPECT_TRUE(engine::log::contains("agent on 'flyer' is not near the nav mesh"));
}

TEST_F(NavAgentTest, WarpMovesOntoTheMeshNearTheTarget) {
  auto person = world.scene.create("person", {1, 0, 1});
  auto* agent = person->addComponent<NavAgent>();
  EXPECT_TRUE(agent->warp({8, 1, 8}));
  EXPECT_LT(offBy(person->transform().position(), {8, 0, 8}), kOnMesh);
  // The target is 40 m past the mesh: warp fails and the agent keeps its last place.
  EXPECT_FALSE(agent->warp({50, 0, 50}));
  EXPECT_LT(offBy(person->transform().position(), {8, 0, 8}), kOnMesh);
}

TEST_F(NavAgentTest, RaycastRunsFromWhereTheAgentStands) {
  auto person = world.scene.create("person", {2, 0, 5});
  auto* agent = person->addComponent<NavAgent>();
  engine::NavHit hit;
  EXPECT_FALSE(agent->raycast({8, 0, 5}, hit));
  EXPECT_LT(offBy(hit.position, {8, 0, 5}), kOnMesh);
  EXPECT_TRUE(agent->raycast({15, 0, 5}, hit)) << "the mesh ends at x = 10";
  // The walkable edge lies the agent radius in from the ground's side, near x = 9.7.
  EXPECT_GT(hit.position.x, 8.5f);
  EXPECT_LT(hit.position.x, 10.0f);

  // An agent that leaves its object alone casts from the point it snapped to.
  agent->updatePosition = false;
  // The object is now far off the mesh while the agent's point is still (2, 0, 5), so a clear ray
  // to x = 4 shows which of the two it starts from.
  person->transform().setPosition({50, 0, 50});
  EXPECT_FALSE(agent->raycast({4, 0, 5}, hit));
}

}  // namespace
