/*
 * Checks rays, lines, sphere casts and overlap queries against boxes at known places, so that each
 * expected distance follows from a box's centre and half its size. The layer mask and the trigger
 * setting decide which colliders a query may report, and a hit names the collider, its object, the
 * root and the body. Moving, scaling or reparenting an object is followed by a step before the
 * next query, since queries look at the state the physics world last took over.
 */
#include <cmath>

#include "engine/physics/layers.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::Layers;
using engine::Physics;
using engine::QueryTriggers;
using engine::RaycastHit;
using engine::Vec3;

using PhysicsCasts = test::PhysicsTest;

// A mask has one bit for each layer: layer 0 gives 1, layer 2 gives 4 and both together 5. An
// unknown name adds no bit and is logged.
TEST_F(PhysicsCasts, LayerNamesAndMasks) {
  EXPECT_EQ(Layers::name(0), "Default");
  EXPECT_EQ(Layers::name(2), "Ignore Raycast");
  EXPECT_EQ(Layers::name(40), "");
  EXPECT_EQ(Layers::mask("Default"), 1);
  EXPECT_EQ(Layers::mask("Ignore Raycast"), 4);
  EXPECT_EQ(Layers::mask({"Default", "Ignore Raycast"}), 5);
  EXPECT_EQ(Layers::mask("Nowhere"), 0);
  EXPECT_TRUE(engine::log::contains("Nowhere"));
}

TEST_F(PhysicsCasts, LineCastThroughIgnoreRaycastWallWithDefaultMaskIsClear) {
  box("Wall", Vec3(0, 0, 5), Vec3(10, 10, 0.2f), Layers::kIgnoreRaycast);
  EXPECT_FALSE(Physics::lineCast(Vec3(0), Vec3(0, 0, 10), Layers::mask("Default")));
  // With no mask given, the Ignore Raycast layer is left out as well; only a mask that names it
  // finds the wall.
  EXPECT_FALSE(Physics::lineCast(Vec3(0), Vec3(0, 0, 10)));
  EXPECT_TRUE(Physics::lineCast(Vec3(0), Vec3(0, 0, 10), Layers::mask("Ignore Raycast")));
}

// Room reaches from -1 to 1 around the start and is passed over by both the line and the sphere.
// The first hit is the near face of Far, at 6 - 1 = 5.
TEST_F(PhysicsCasts, CastStartingInsideABoxDoesNotReportIt) {
  box("Room", Vec3(0), Vec3(2));
  box("Far", Vec3(0, 0, 6), Vec3(2));
  RaycastHit hit;
  ASSERT_TRUE(Physics::lineCast(Vec3(0), Vec3(0, 0, 10), Layers::kAll, hit));
  EXPECT_EQ(hit.object->name(), "Far");
  EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
  ASSERT_TRUE(Physics::sphereCast(Vec3(0), 0.3f, Vec3(0, 0, 1), 20, Layers::kAll, hit));
  EXPECT_EQ(hit.object->name(), "Far");
  // This line also ends inside Room, so it crosses no face from outside.
  EXPECT_FALSE(Physics::lineCast(Vec3(0), Vec3(0, 0, 0.5f), Layers::kAll));
}

TEST_F(PhysicsCasts, RayHitDescribesTheColliderItsObjectRootAndBody) {
  auto cart = world.scene.create("Cart", Vec3(0, 0, 8));
  auto* b = body(cart.get(), true);
  auto* side = box("Side", Vec3(0, 0, 8), Vec3(2));
  side->transform().setParent(&cart->transform());
  steps(1);  // a new parent is noticed at the next step
  RaycastHit hit;
  // The direction is 3 long, yet the distance comes back in world units: the near face is at 8 - 1
  // = 7.
  ASSERT_TRUE(Physics::rayCast(Vec3(0, 0, 0), Vec3(0, 0, 3), 100, Layers::kAll, hit));
  EXPECT_NEAR(hit.distance, 7.0f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 7.0f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  EXPECT_EQ(hit.collider.get(), side->getComponent<engine::BoxCollider>());
  EXPECT_EQ(hit.object.get(), side);
  // The collider sits on the child, while the root and the body are those of the parent.
  EXPECT_EQ(hit.root.get(), cart.get());
  EXPECT_EQ(hit.rigidBody.get(), b);
  // 6.5 stops short of the face at 7.
  EXPECT_FALSE(Physics::rayCast(Vec3(0), Vec3(0, 0, 1), 6.5f));
  EXPECT_FALSE(Physics::rayCast(Vec3(0), Vec3(0), 10));  // logged, not fatal
}

TEST_F(PhysicsCasts, LineAndSphereCastsSeeTheGroundAndTheWallsAroundAPerson) {
  // A ground slab the size of the town and a room of thin walls on it, as the scene is built; a head
  // in the room.
  box("Ground", Vec3(3, -0.25f, 3), Vec3(220, 0.5f, 270));
  box("North", Vec3(3, 1.5f, 6), Vec3(6.2f, 3, 0.2f));
  box("South", Vec3(3, 1.5f, 0), Vec3(6.2f, 3, 0.2f));
  box("East", Vec3(6, 1.5f, 3), Vec3(0.2f, 3, 6.2f));
  box("West", Vec3(0, 1.5f, 3), Vec3(0.2f, 3, 6.2f));
  const Vec3 head(3, 1.4f, 3);
  struct Case {
    const char* what;
    Vec3 from, to;
    const char* hits;
    float distance;
  } cases[] = {
      {"straight down", head, Vec3(3, -2, 3), "Ground", 1.4f},
      {"down and back", head, Vec3(3, -1.6f, 0), "Ground", 1.4f * std::sqrt(2.0f)},
      {"to the wall behind", head, Vec3(3, 1.4f, 9), "North", 2.9f},
      {"to the side wall", head, Vec3(-3, 1.4f, 3), "West", 2.9f},
      {"from outside in", Vec3(3, 1.4f, 9), head, "North", 2.9f},
  };
  // The ground's top is at 0 and the walls are 0.2 thick, so from the head it is 1.4 straight down
  // and 6 - 0.1 - 3 = 2.9 to a wall. The slanted line drops as fast as it goes back and meets the
  // ground after 1.4 * sqrt(2), about 1.98, before it reaches the south wall.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RaycastHit hit;
    ASSERT_TRUE(Physics::lineCast(c.from, c.to, Layers::kDefaultRaycastLayers, hit));
    EXPECT_EQ(hit.object->name(), c.hits);
    EXPECT_NEAR(hit.distance, c.distance, 1e-2f);
    // A sphere stops its radius short of the face (farther along a slanted line).
    const float radius = 0.3f;
    // The direction is passed unnormalised, with the length of the cast given separately.
    ASSERT_TRUE(Physics::sphereCast(c.from, radius, c.to - c.from, engine::distance(c.from, c.to),
                                    Layers::kDefaultRaycastLayers, hit));
    EXPECT_EQ(hit.object->name(), c.hits);
    // On the 45 degree line the sphere stops 0.3 * sqrt(2), about 0.42, early, at about 1.56. That
    // lies between the bounds 1.98 - 0.6 and 1.98 - 0.3 + 0.01.
    EXPECT_LT(hit.distance, c.distance - radius + 1e-2f);
    EXPECT_GT(hit.distance, c.distance - 2 * radius);
  }
}

TEST_F(PhysicsCasts, TriggersAreSkippedUnlessAskedFor) {
  auto* zone = box("Zone", Vec3(0, 0, 3), Vec3(2));
  zone->getComponent<engine::BoxCollider>()->setTrigger(true);
  RaycastHit hit;
  EXPECT_FALSE(Physics::lineCast(Vec3(0), Vec3(0, 0, 10), Layers::kAll, hit));
  ASSERT_TRUE(Physics::lineCast(Vec3(0), Vec3(0, 0, 10), Layers::kAll, hit, QueryTriggers::Collide));
  EXPECT_EQ(hit.object.get(), zone);
  // Overlap queries skip triggers by default too, even with every layer in the mask.
  EXPECT_TRUE(Physics::overlapSphere(Vec3(0, 0, 3), 0.5f).empty());
  EXPECT_EQ(Physics::overlapSphere(Vec3(0, 0, 3), 0.5f, Layers::kAll, QueryTriggers::Collide).size(), 1u);
}

TEST_F(PhysicsCasts, SphereCastCatchesWhatTheRayMisses) {
  box("Post", Vec3(0.5f, 0, 5), Vec3(0.4f));  // 0.3 m beside the line
  RaycastHit hit;
  EXPECT_FALSE(Physics::rayCast(Vec3(0), Vec3(0, 0, 1), 10));
  ASSERT_TRUE(Physics::sphereCast(Vec3(0), 0.5f, Vec3(0, 0, 1), 10, Layers::kAll, hit));
  EXPECT_EQ(hit.object->name(), "Post");
  // The post's nearest edge is 0.3 to the side at z = 4.8. A sphere of radius 0.5 touches it when
  // its centre is sqrt(0.25 - 0.09) = 0.4 before that, at 4.4.
  EXPECT_GT(hit.distance, 4.0f);
  EXPECT_LT(hit.distance, 4.8f);
}

// A and B each come within 0.5 of the centre, so a radius of 1 reaches both. B is on layer 5,
// which the Default mask leaves out.
TEST_F(PhysicsCasts, OverlapSphereFindsEachTouchingColliderOnceByLayer) {
  box("A", Vec3(1, 0, 0), Vec3(1));
  box("B", Vec3(-1, 0, 0), Vec3(1), 5);
  box("Far", Vec3(10, 0, 0), Vec3(1));
  EXPECT_EQ(Physics::overlapSphere(Vec3(0), 1).size(), 2u);
  auto onDefault = Physics::overlapSphere(Vec3(0), 1, Layers::mask("Default"));
  ASSERT_EQ(onDefault.size(), 1u);
  EXPECT_EQ(onDefault[0]->name(), "A");
}

TEST_F(PhysicsCasts, MovedAndResizedCollidersAreSeenAfterAStep) {
  auto* wall = box("Wall", Vec3(0, 0, 5), Vec3(1));
  EXPECT_TRUE(Physics::lineCast(Vec3(0), Vec3(0, 0, 10)));
  wall->transform().setPosition(Vec3(3, 0, 5));
  steps(1);
  EXPECT_FALSE(Physics::lineCast(Vec3(0), Vec3(0, 0, 10)));
  // A new size is seen without a step: 7 wide around x = 3 reaches from -0.5 to 6.5 and covers the
  // line at x = 0. The scale below shrinks it to 0.7, which clears the line again after a step.
  wall->getComponent<engine::BoxCollider>()->setSize(Vec3(7, 1, 1));
  EXPECT_TRUE(Physics::lineCast(Vec3(0), Vec3(0, 0, 10)));
  wall->transform().setLocalScale(Vec3(0.1f, 1, 1));
  steps(1);
  EXPECT_FALSE(Physics::lineCast(Vec3(0), Vec3(0, 0, 10)));
}

// Only bodies the solver moves have their bounds refreshed by it; every other move refreshes them itself.
TEST_F(PhysicsCasts, MovedBodiesAndPartsOfSleepingBodiesAreSeenAfterAStep) {
  auto* cart = box("Cart", Vec3(0, 0, 5), Vec3(1));
  body(cart, true);
  auto* crate = box("Crate", Vec3(0, 0, 8), Vec3(1));
  body(crate)->setUseGravity(false);
  // The lid has a collider but no body of its own, so it becomes a part of the crate's body.
  auto* lid = box("Lid", Vec3(0, 2, 8), Vec3(1));
  lid->transform().setParent(&crate->transform());
  steps(1);
  crate->getComponent<engine::RigidBody>()->sleep();
  ASSERT_TRUE(crate->getComponent<engine::RigidBody>()->isSleeping());

  cart->transform().setPosition(Vec3(3, 0, 5));
  lid->transform().setPosition(Vec3(0, 4, 12));
  steps(1);
  // The line ends at z = 6, before the crate's near face at 7.5, so only a stale cart could be
  // hit.
  EXPECT_FALSE(Physics::lineCast(Vec3(0, 0, 0), Vec3(0, 0, 6), Layers::kAll));
  EXPECT_TRUE(Physics::lineCast(Vec3(3, 0, 0), Vec3(3, 0, 6), Layers::kAll));
  EXPECT_TRUE(Physics::lineCast(Vec3(0, 4, 10), Vec3(0, 4, 14), Layers::kAll));
}

TEST_F(PhysicsCasts, NavTrianglesAreInWorldSpace) {
  auto* floor = box("Floor", Vec3(10, 0, 0), Vec3(4, 1, 4));
  auto* c = floor->getComponent<engine::BoxCollider>();
  c->navWalkable = true;
  // The list starts with one vertex already in it, so the new indices must be offset by 1. The box
  // adds 8 vertices, 9 in all, and 12 triangles, which are 36 indices.
  std::vector<Vec3> vertices{Vec3(0)};
  std::vector<int> indices;
  c->appendTriangles(vertices, indices);
  ASSERT_EQ(indices.size(), 36u);
  EXPECT_EQ(vertices.size(), 9u);
  float top = -1e9f;
  for (int i : indices) {
    ASSERT_GE(i, 1);
    top = std::max(top, vertices[i].y);
    // The box is 4 wide around x = 10, so its corners are at 8 and 12; local coordinates would
    // give -2 and 2.
    EXPECT_NEAR(std::abs(vertices[i].x - 10), 2.0f, 1e-4f);
  }
  EXPECT_NEAR(top, 0.5f, 1e-4f);
  EXPECT_TRUE(c->isStatic());
}

}  // namespace
