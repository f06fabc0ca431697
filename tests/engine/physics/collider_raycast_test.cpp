// A ray against one collider alone: what is in front of it does not matter, distance and state do.
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::RaycastHit;
using engine::Vec3;

using ColliderRaycast = test::PhysicsTest;

TEST_F(ColliderRaycast, HitsItsColliderThroughAWallAndMissesBeyondTheDistance) {
  box("Wall", Vec3(0, 0, 3), Vec3(10, 10, 0.2f));
  auto handle = world.scene.create("Handle", Vec3(0, 0, 8));
  auto* sphere = handle->addComponent<engine::SphereCollider>();
  sphere->setRadius(0.5f);
  sphere->setTrigger(true);
  RaycastHit hit;
  // The wall at z = 3 is ignored and the trigger is hit without being asked for. The sphere's near
  // side is at 8 - 0.5 = 7.5, which is why a reach of 7 fails below.
  ASSERT_TRUE(sphere->raycast(Vec3(0), Vec3(0, 0, 1), 100, hit));
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 7.5f, 1e-3f);
  EXPECT_EQ(hit.collider.get(), sphere);
  EXPECT_EQ(hit.object.get(), handle.get());
  EXPECT_FALSE(sphere->raycast(Vec3(0), Vec3(0, 0, 1), 7, hit));
  EXPECT_FALSE(sphere->raycast(Vec3(0), Vec3(1, 0, 0), 100, hit));
  // A disabled collider is not hit, even by the ray that found it before.
  sphere->setEnabled(false);
  EXPECT_FALSE(sphere->raycast(Vec3(0), Vec3(0, 0, 1), 100, hit));
}

TEST_F(ColliderRaycast, APartOfABodyIsHitWhereItsObjectNowIs) {
  auto* bear = box("Bear", Vec3(0, 0, 5), Vec3(1));
  body(bear);
  steps(1);
  // No step follows the move, yet the ray must miss the old place and hit the new one, at 5 - 0.5
  // = 4.5.
  bear->transform().setPosition(Vec3(3, 0, 5));
  RaycastHit hit;
  EXPECT_FALSE(bear->getComponent<engine::BoxCollider>()->raycast(Vec3(0), Vec3(0, 0, 1), 100, hit));
  ASSERT_TRUE(bear->getComponent<engine::BoxCollider>()->raycast(Vec3(3, 0, 0), Vec3(0, 0, 1), 100, hit));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_EQ(hit.rigidBody.get(), bear->getComponent<engine::RigidBody>());
}

}  // namespace
