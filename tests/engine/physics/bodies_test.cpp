/*
 * Builds small scenes of boxes, gives some of them rigid bodies, runs fixed physics steps and
 * checks the poses and velocities that come out. The fixture supplies the scene and the helpers:
 * box() makes an object with a box collider, body() adds a rigid body to it, kinematic if its
 * second argument is true, and steps() advances the simulation. Settings are changed between
 * steps, so most checks are about what the next steps make of them.
 */
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::ForceMode;
using engine::Vec3;

using PhysicsBodies = test::PhysicsTest;

// The ground's top is at -0.5 + 0.5 = 0, so the 1 m crate comes to rest with its centre at 0.5.
TEST_F(PhysicsBodies, DynamicBodyFallsAndWritesItsPoseBack) {
  box("Ground", Vec3(0, -0.5f, 0), Vec3(10, 1, 10));
  auto* crate = box("Crate", Vec3(0, 3, 0), Vec3(1));
  body(crate);
  steps(100);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
  EXPECT_NEAR(crate->transform().position().x, 0.0f, 0.01f);
}

TEST_F(PhysicsBodies, KinematicBodySwitchedToDynamicInPlaceFalls) {
  auto* crate = box("Crate", Vec3(0, 5, 0), Vec3(1));
  auto* b = body(crate, true);
  steps(10);
  EXPECT_FLOAT_EQ(crate->transform().position().y, 5.0f);
  b->setKinematic(false);
  // Ten steps are 0.2 s: under ordinary gravity about 2 m/s and a drop of about 0.2 m, past both
  // bounds below.
  steps(10);
  EXPECT_LT(crate->transform().position().y, 4.9f);
  EXPECT_LT(b->velocity().y, -1.0f);
  // And back: it stops where it is and follows its Transform again.
  b->setKinematic(true);
  crate->transform().setPosition(Vec3(7, 7, 7));
  steps(3);
  EXPECT_EQ(crate->transform().position(), Vec3(7, 7, 7));
  // The collider must have followed too: the line runs through the new place.
  EXPECT_TRUE(engine::Physics::lineCast(Vec3(7, 7, 0), Vec3(7, 7, 10)));
}

TEST_F(PhysicsBodies, ForceModesChangeVelocityByTheirRules) {
  struct Case {
    ForceMode mode;
    float expected;  // speed after one step for an input of 10 on a 2 kg body
  };
  // With a step of 0.02 s the four modes give 10 / 2 * 0.02 = 0.1, 10 * 0.02 = 0.2, 10 / 2 = 5 and
  // 10: only Force and Impulse divide by the mass, only Force and Acceleration scale with the
  // step.
  const float dt = engine::Time::physicsStep();
  const Case cases[] = {{ForceMode::Force, 10 / 2.0f * dt},
                        {ForceMode::Acceleration, 10 * dt},
                        {ForceMode::Impulse, 10 / 2.0f},
                        {ForceMode::VelocityChange, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // Each case puts its ball at the origin, so the one before must go first or the two would
    // overlap.
    world.scene.clear();
    auto* b = body(box("Ball", Vec3(0), Vec3(1)));
    b->setMass(2);
    b->setUseGravity(false);
    b->setAngularDrag(0);
    steps(1);
    b->addForce(Vec3(10, 0, 0), c.mode);
    steps(1);
    EXPECT_NEAR(b->velocity().x, c.expected, 1e-3f);
  }
}

TEST_F(PhysicsBodies, APushRightAfterLettingGoOfAKinematicBodyCounts) {
  auto* b = body(box("Ball", Vec3(0, 5, 0), Vec3(1)), true);
  b->setMass(2);
  steps(1);
  b->setKinematic(false);
  // No step runs between the switch and the push. The impulse must show at once as 10 / 2 = 5 and
  // still be there after a step.
  b->addForce(Vec3(10, 0, 0), ForceMode::Impulse);
  EXPECT_NEAR(b->velocity().x, 5, 1e-3f);
  steps(1);
  EXPECT_NEAR(b->velocity().x, 5, 1e-3f);
}

TEST_F(PhysicsBodies, FrozenAxesHoldUntilCleared) {
  auto* crate = box("Crate", Vec3(0, 5, 0), Vec3(1));
  auto* b = body(crate);
  b->setConstraints(engine::kFreezePositionY | engine::kFreezeRotation);
  b->addTorque(Vec3(0, 50, 0), ForceMode::Impulse);
  steps(10);
  EXPECT_FLOAT_EQ(crate->transform().position().y, 5.0f);
  EXPECT_NEAR(engine::length(b->angularVelocity()), 0.0f, 1e-5f);
  // Nothing wakes the crate explicitly here, yet clearing the constraints must be enough to let it
  // fall.
  b->setConstraints(engine::kFreezeNone);
  steps(10);
  EXPECT_LT(crate->transform().position().y, 4.9f);
}

TEST_F(PhysicsBodies, GravityOffAndDragSlowing) {
  auto* b = body(box("Puck", Vec3(0, 5, 0), Vec3(1)));
  b->setUseGravity(false);
  b->setDrag(1);
  b->setVelocity(Vec3(2, 0, 0));
  steps(50);  // one second
  EXPECT_FLOAT_EQ(b->transform().position().y, 5.0f);
  // v / (1 + drag dt) per step over 50 steps: about 2 * 0.98^50 = 0.74.
  EXPECT_NEAR(b->velocity().x, 2 * std::pow(1 / 1.02f, 50.0f), 0.02f);
}

TEST_F(PhysicsBodies, SleepingBodyStaysUntilWoken) {
  auto* b = body(box("Crate", Vec3(0, 5, 0), Vec3(1)));
  steps(1);
  b->sleep();
  steps(10);
  EXPECT_TRUE(b->isSleeping());
  EXPECT_NEAR(b->transform().position().y, 5.0f, 0.01f);
  b->wakeUp();
  steps(10);
  EXPECT_LT(b->transform().position().y, 4.9f);
}

TEST_F(PhysicsBodies, BadInputIsLoggedNotFatal) {
  auto* b = body(box("Crate", Vec3(0), Vec3(1)));
  b->setMass(-1);
  // The refused mass leaves the earlier value in place.
  EXPECT_EQ(b->mass(), 1.0f);
  EXPECT_TRUE(engine::log::contains("mass must be above zero"));
  // Only the body component is destroyed; the object and its collider stay in the scene.
  world.scene.destroy(b);
  steps(2);
  EXPECT_EQ(world.scene.find("Crate")->getComponent<engine::RigidBody>(), nullptr);
  // The collider became static geometry.
  EXPECT_TRUE(world.scene.find("Crate")->getComponent<engine::BoxCollider>()->isStatic());
  EXPECT_TRUE(engine::Physics::lineCast(Vec3(0, 0, -5), Vec3(0, 0, 5)));
}

}  // namespace
