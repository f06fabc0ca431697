// The props' small motions: the per-frame spin, the body turned at a fixed rate, the fixed heading
// and following another object.
#include "game/world/prop_motion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "tests/support/engine_world.h"

namespace {

using engine::Vec3;

// Degrees turned about the axis, from the start pose.
float turned(const engine::Transform& t, const Vec3& axis) {
  // A turn by a about a unit axis is stored as (axis * sin(a/2), cos(a/2)), so atan2 gives half
  // the angle with its sign: for 100 degrees it yields 50, doubled to 100. The axis must have
  // length 1.
  const engine::Quat q = t.localRotation();
  return glm::degrees(2 * std::atan2(glm::dot(Vec3(q.x, q.y, q.z), axis), q.w));
}

TEST(PropMotion, TheSpinIsPerFrameAndTheBodysTurnIsPerSecond) {
  const struct {
    int64_t frameMicros;
    int frames;
    float spin;  // Rotate's degrees after a fifth of a second
  } cases[] = {{20'000, 10, 50}, {10'000, 20, 100}};
  // Both cases cover 0.2 s. At 5 degrees a frame the spin grows with the frame count, 10 * 5 = 50
  // against 20 * 5 = 100, while the body's 70 degrees a second give 14 in both.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.frameMicros);
    test::EngineWorld world;
    world.frameMicros = k.frameMicros;
    auto* spinner = world.scene.create("Pinwheel").get();
    spinner->addComponent<Rotate>();
    auto* stand = world.scene.create("TurnTable").get();
    stand->addComponent<engine::BoxCollider>();
    stand->addComponent<engine::RigidBody>()->setKinematic(true);
    stand->addComponent<rotate>();
    world.step(k.frames);
    EXPECT_NEAR(turned(spinner->transform(), Vec3(0, 0, 1)), k.spin, 1e-2f);
    EXPECT_LT(engine::angle(spinner->transform().forward(), engine::vec3::forward), 1e-2f) << "about its own z";
    EXPECT_NEAR(turned(stand->transform(), Vec3(0, 1, 0)), 14, 1e-2f);  // 70 degrees a second
  }
}

TEST(PropMotion, AFixedHeadingWhateverItsParentDoes) {
  test::EngineWorld world;
  auto* parent = world.scene.create("Stall").get();
  auto* sign = world.scene.create("Sign", parent).get();
  sign->addComponent<FaceToCamera>()->rotY = 135;
  // The parent turns after the sign is attached, so keeping the heading takes a rotation set in
  // world space; one set locally would come out tilted by the parent.
  parent->transform().setRotation(engine::euler(20, 40, 0));
  world.step();
  EXPECT_LT(engine::angle(sign->transform().forward(), engine::euler(0, 135, 0) * engine::vec3::forward), 1e-2f);
}

TEST(PropMotion, FollowingTakesOnlyThePositionAndOnlyWhileSet) {
  test::EngineWorld world;
  auto* bus = world.scene.create("bus", Vec3(5, 0, 5)).get();
  auto* shadow = world.scene.create("BusShadow").get();
  auto* follow = shadow->addComponent<FollowBone>();
  follow->Target = bus;
  world.step();
  EXPECT_EQ(shadow->transform().position(), Vec3(0)) << "not following";
  follow->Follow = true;
  // The turn is there so that a copied rotation would show up in the identity check below.
  bus->transform().setRotation(engine::euler(0, 60, 0));
  world.step();
  EXPECT_EQ(shadow->transform().position(), Vec3(5, 0, 5));
  EXPECT_EQ(shadow->transform().rotation(), engine::kIdentity);
  // Switching off leaves the follower at its last place rather than returning it to the origin.
  follow->Follow = false;
  bus->transform().setPosition(Vec3(9, 0, 9));
  world.step();
  EXPECT_EQ(shadow->transform().position(), Vec3(5, 0, 5));
}

}  // namespace
