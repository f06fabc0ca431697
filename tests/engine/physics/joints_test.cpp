/*
 * Joins bodies with fixed, character and hinge joints, runs steps and checks whether the joint
 * still holds and where the bodies end up. A joint sits on an object with a rigid body and ties it
 * to a connected body, or to the world if it has none. The tests also take away either body while
 * the joint remains, which must make it let go without a crash.
 */
#include "engine/physics/joints.h"

#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::Vec3;

using PhysicsJoints = test::PhysicsTest;

TEST_F(PhysicsJoints, JointWhoseConnectedBodyIsDestroyedLetsGo) {
  auto* hook = box("Hook", Vec3(0, 5, 0), Vec3(0.2f));
  auto* hookBody = body(hook, true);
  auto* lamp = box("Lamp", Vec3(0, 4, 0), Vec3(0.5f));
  body(lamp);
  auto* joint = lamp->addComponent<engine::FixedJoint>();
  joint->setConnectedBody(hookBody);
  steps(20);
  EXPECT_TRUE(joint->isHolding());
  EXPECT_NEAR(lamp->transform().position().y, 4.0f, 0.05f);

  world.scene.destroy(hook);
  // Twenty steps are 0.4 s, a free fall of about 0.8 m under ordinary gravity, so the lamp must
  // pass 3.5 if it has really been let go.
  steps(20);
  EXPECT_FALSE(joint->isHolding());
  EXPECT_EQ(joint->connectedBody(), nullptr);
  EXPECT_LT(lamp->transform().position().y, 3.5f);
}

TEST_F(PhysicsJoints, OwnBodyDestroyedFirstAndConnectedBodySetAndCleared) {
  auto* anchor = box("Anchor", Vec3(0, 5, 0), Vec3(0.2f));
  auto* anchorBody = body(anchor, true);
  auto* weight = box("Weight", Vec3(0, 4, 0), Vec3(0.5f));
  auto* weightBody = body(weight);
  auto* joint = weight->addComponent<engine::CharacterJoint>();
  joint->setConnectedBody(anchorBody);
  joint->setTwistLimits(-30, 30);
  // With no swing allowed, the weight can't tip to the side.
  joint->setSwingLimits(0, 0);
  steps(5);
  EXPECT_TRUE(joint->isHolding());
  // Cleared: held to the world where it is now.
  joint->setConnectedBody(nullptr);
  steps(20);
  EXPECT_TRUE(joint->isHolding());
  EXPECT_NEAR(weight->transform().position().y, 4.0f, 0.05f);
  // The body goes while its joint stays: nothing to hold, no crash.
  world.scene.destroy(weightBody);
  steps(3);
  EXPECT_FALSE(joint->isHolding());
}

TEST_F(PhysicsJoints, ProjectionKeepsADraggedBodyNearAFastHand) {
  struct Case {
    bool projection;
    float least, most;  // where the dragged body's x is after the hand jumps 3 m along x
  };
  // After a single step a projected part must be within 0.15 of the hand's x of 3, while the
  // solver alone may leave it as far back as where it began.
  const Case cases[] = {{true, 2.85f, 3.15f}, {false, -0.1f, 2.5f}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.projection ? "projected" : "left to the solver");
    auto* hand = box("Hand", Vec3(0, 5, 0), Vec3(0.1f));
    body(hand, true);
    auto* part = box("Part", Vec3(0, 4.5f, 0), Vec3(0.3f));
    auto* partBody = body(part);
    // Without gravity only the joint moves the part.
    partBody->setUseGravity(false);
    auto* joint = hand->addComponent<engine::CharacterJoint>();
    joint->setTwistLimits(-30, 30);
    joint->setSwingLimits(0, 0);
    joint->setEnableProjection(k.projection);
    joint->setConnectedBody(partBody);
    steps(2);
    ASSERT_TRUE(joint->isHolding());
    hand->transform().setPosition(Vec3(3, 5, 0));
    steps(1);
    EXPECT_GE(part->transform().position().x, k.least);
    EXPECT_LE(part->transform().position().x, k.most);
    // Hand and part are removed, and a step run, before the next case builds its own pair in the
    // same places.
    world.scene.destroy(hand);
    world.scene.destroy(part);
    steps(1);
  }
}

TEST_F(PhysicsJoints, HingeMotorTurnsAtItsTargetSpeed) {
  auto* wheel = box("Wheel", Vec3(0, 2, 0), Vec3(1, 0.2f, 1));
  auto* b = body(wheel);
  b->setUseGravity(false);
  b->setAngularDrag(0);
  auto* hinge = wheel->addComponent<engine::HingeJoint>();
  hinge->setAxis(Vec3(0, 1, 0));
  // The hinge has no connected body, so it holds the wheel to the world, and the wheel stays at
  // its height while it turns.
  hinge->setUseMotor(true);
  // The target speed is in degrees per second, but the body reports radians: 90 becomes about
  // 1.57.
  hinge->setMotor({90, 100, false});
  steps(50);
  EXPECT_NEAR(b->angularVelocity().y, 90 * engine::kDeg2Rad, 0.05f);
  EXPECT_NEAR(b->angularVelocity().x, 0, 0.01f);
  EXPECT_NEAR(wheel->transform().position().y, 2.0f, 0.01f);
}

// A joint on an object without a body holds nothing and leaves a message in the log instead of
// failing.
TEST_F(PhysicsJoints, JointWithoutABodyIsLogged) {
  auto* post = box("Post", Vec3(0), Vec3(1));
  auto* joint = post->addComponent<engine::FixedJoint>();
  steps(2);
  EXPECT_FALSE(joint->isHolding());
  EXPECT_TRUE(engine::log::contains("has no RigidBody"));
}

}  // namespace
