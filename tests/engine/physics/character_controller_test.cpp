#include "engine/physics/character_controller.h"

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::CharacterController;
using engine::Vec3;

struct PhysicsCharacterController : test::PhysicsTest {
  engine::SceneObject* ground() { return box("Ground", Vec3(0, -0.5f, 0), Vec3(40, 1, 40)); }
  CharacterController* walker(const Vec3& feet) {
    auto o = world.scene.create("Walker", feet);
    auto* cc = o->addComponent<CharacterController>();
    cc->setHeight(1.8f);
    cc->setRadius(0.3f);
    cc->setCentre(Vec3(0, 0.9f + 0.04f, 0));
    cc->setStepOffset(0.4f);
    return cc;
  }
  // Walks along +z with gravity in the motion, as the game does.
  void walk(CharacterController* cc, int moves) {
    for (int i = 0; i < moves; ++i) cc->move(Vec3(0, -0.2f, 0.05f));
  }
};

TEST_F(PhysicsCharacterController, ClimbsStepsUpToItsStepOffset) {
  struct Case {
    float stepHeight;
    bool climbs;
  };
  for (const Case& c : {Case{0.3f, true}, Case{0.6f, false}}) {
    SCOPED_TRACE(c.stepHeight);
    world.scene.clear();
    ground();
    box("Step", Vec3(0, c.stepHeight / 2, 7), Vec3(4, c.stepHeight, 10));
    auto* cc = walker(Vec3(0));
    walk(cc, 100);
    const Vec3 feet = cc->transform().position();
    EXPECT_TRUE(cc->isGrounded());
    if (c.climbs) {
      EXPECT_NEAR(feet.y, c.stepHeight, 0.06f);
      EXPECT_GT(feet.z, 3.0f);
    } else {
      EXPECT_NEAR(feet.y, 0.0f, 0.06f);
      EXPECT_LT(feet.z, 1.8f);
      EXPECT_TRUE(cc->collisionFlags() & engine::kCollidedSides);
    }
  }
}

TEST_F(PhysicsCharacterController, RisesFallsAndKeepsItsHeightInTheAirAsItsMotionSays) {
  ground();
  const struct {
    Vec3 motion;
    float rise;  // after ten moves
  } cases[] = {{{0, 0.1f, 0}, 1}, {{0.05f, 0.1f, 0}, 1}, {{0.05f, 0, 0.05f}, 0}, {{0, -0.1f, 0}, -1}};
  float x = -10;  // each walker well apart from the others
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rise);
    auto* cc = walker(Vec3(x += 4, 5, 0));
    for (int i = 0; i < 10; ++i) cc->move(c.motion);
    EXPECT_NEAR(cc->transform().position().y, 5 + c.rise, 1e-3f);
    EXPECT_FALSE(cc->isGrounded());
  }
}

TEST_F(PhysicsCharacterController, SlidesAlongAWall) {
  ground();
  box("Wall", Vec3(0, 1, 2), Vec3(20, 2, 0.2f));
  auto* cc = walker(Vec3(0));
  for (int i = 0; i < 60; ++i) cc->move(Vec3(0.05f, -0.1f, 0.05f));
  const Vec3 feet = cc->transform().position();
  EXPECT_LT(feet.z, 1.9f - 0.3f + 0.01f);
  EXPECT_GT(feet.x, 2.5f);
}

TEST_F(PhysicsCharacterController, WalksUpGentleSlopesButNotSteepOnes) {
  struct Case {
    float degrees;
    bool climbs;
  };
  for (const Case& c : {Case{20, true}, Case{60, false}}) {
    SCOPED_TRACE(c.degrees);
    world.scene.clear();
    ground();
    // A long board tilted about x so that it rises along +z, its low edge on the ground at z = 1.
    const float rad = c.degrees * engine::kDeg2Rad;
    const float half = 5;
    auto* ramp = box("Ramp", Vec3(0, std::sin(rad) * half, 1 + std::cos(rad) * half), Vec3(4, 0.1f, 2 * half));
    ramp->transform().setRotation(engine::euler(-c.degrees, 0, 0));
    auto* cc = walker(Vec3(0));
    walk(cc, 120);
    const float y = cc->transform().position().y;
    if (c.climbs) EXPECT_GT(y, 1.0f);
    else
      EXPECT_LT(y, 0.45f);
  }
}

// A person carries a capsule of its own on a kinematic body beside its controller: walking in any
// direction keeps the course and the pace, since what the controller's object carries is not in its way.
TEST_F(PhysicsCharacterController, WalksStraightPastTheCollidersItsOwnObjectCarries) {
  ground();
  auto* cc = walker(Vec3(0));
  auto* capsule = cc->object().addComponent<engine::CapsuleCollider>();
  capsule->setRadius(0.3f);
  capsule->setHeight(1.8f);
  capsule->setCentre(Vec3(0, 0.9f, 0));
  cc->object().addComponent<engine::RigidBody>()->setKinematic(true);
  steps(1);
  for (int heading = 0; heading < 360; heading += 45) {
    SCOPED_TRACE(heading);
    const Vec3 from = cc->transform().position();
    const Vec3 along = engine::euler(0, static_cast<float>(heading), 0) * Vec3(0, 0, 0.1f);
    for (int i = 0; i < 10; ++i) {
      cc->move(along + Vec3(0, -0.05f, 0));
      steps(1);  // the body follows its object here, where it stands in the controller's way
    }
    const Vec3 moved = cc->transform().position() - from;
    EXPECT_NEAR(moved.x, along.x * 10, 0.02f);
    EXPECT_NEAR(moved.z, along.z * 10, 0.02f);
  }
}

// Things hung below the controller's object (a hat on a kinematic body of its own, a badge with only a
// collider) stand inside its capsule and move with it: walking keeps the pace.
TEST_F(PhysicsCharacterController, WalksStraightPastWhatHangsBelowItsObject) {
  ground();
  auto* cc = walker(Vec3(0));
  auto hat = world.scene.create("Hat", Vec3(0, 1.75f, 0.1f));
  hat->addComponent<engine::BoxCollider>()->setSize(Vec3(0.3f, 0.15f, 0.3f));
  hat->addComponent<engine::RigidBody>()->setKinematic(true);
  hat->transform().setParent(&cc->transform());
  auto badge = world.scene.create("Badge", Vec3(0.2f, 1.2f, 0.25f));
  badge->addComponent<engine::BoxCollider>()->setSize(Vec3(0.1f));
  badge->transform().setParent(&cc->transform());
  steps(1);
  const Vec3 from = cc->transform().position();
  for (int i = 0; i < 10; ++i) {
    cc->move(Vec3(0, -0.05f, 0.1f));
    steps(1);
  }
  EXPECT_NEAR(cc->transform().position().z - from.z, 1, 0.02f);
}

TEST_F(PhysicsCharacterController, MoveOnADisabledControllerIsLogged) {
  ground();
  auto* cc = walker(Vec3(0));
  cc->setEnabled(false);
  EXPECT_EQ(cc->move(Vec3(1, 0, 0)), engine::kCollidedNone);
  EXPECT_EQ(cc->transform().position(), Vec3(0));
  EXPECT_TRUE(engine::log::contains("disabled or inactive"));
}

}  // namespace
