// Bodies at rest fall asleep and wake when something meets or moves them; the triggers a sleeping body
// lies in still hold it; bodies of one family do not collide.
#include "engine/core/log.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::Vec3;

struct PhysicsSleeping : test::PhysicsTest {
  engine::SceneObject* crate = nullptr;
  engine::RigidBody* crateBody = nullptr;

  // A crate dropped onto the ground, stepped until it lies asleep.
  void settleCrate() {
    box("Ground", Vec3(0, -0.5f, 0), Vec3(10, 1, 10));
    crate = box("Crate", Vec3(0, 0.6f, 0), Vec3(1));
    crateBody = body(crate);
    for (int i = 0; i < 500 && !crateBody->isSleeping(); ++i) steps(1);
    ASSERT_TRUE(crateBody->isSleeping()) << "the crate never settled";
  }

  // Steps n times; true when the crate was awake after any of them.
  bool wokeWithin(int n) {
    bool woke = false;
    for (int i = 0; i < n; ++i) {
      steps(1);
      woke = woke || !crateBody->isSleeping();
    }
    return woke;
  }
};

TEST_F(PhysicsSleeping, ASettledBodyWakesWhenAnotherLandsOnIt) {
  settleCrate();
  body(box("Hammer", Vec3(0, 3, 0), Vec3(0.5f)));
  EXPECT_TRUE(wokeWithin(60));
}

TEST_F(PhysicsSleeping, ASettledBodyMovedByCodeWakesAndFalls) {
  settleCrate();
  crate->transform().setPosition(Vec3(2, 3, 0));
  steps(5);
  EXPECT_FALSE(crateBody->isSleeping());
  EXPECT_LT(crate->transform().position().y, 3.0f);
  steps(100);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
  EXPECT_NEAR(crate->transform().position().x, 2.0f, 0.05f);
}

TEST_F(PhysicsSleeping, APoseWrittenAgainUnchangedWakesNothing) {
  settleCrate();
  for (int i = 0; i < 5; ++i) {
    crate->transform().setPosition(crate->transform().position());
    steps(1);
  }
  EXPECT_TRUE(crateBody->isSleeping());
}

// Asleep on the ground it hears no stays, as nothing moves; the trigger it lies in still holds it.
TEST_F(PhysicsSleeping, ASleepingBodyHearsNoStaysButStaysInItsTrigger) {
  settleCrate();
  auto* log = crate->addComponent<test::EventLog>();
  box("Zone", Vec3(0, 0.5f, 0), Vec3(3))->getComponent<engine::Collider>()->setTrigger(true);
  steps(3);
  ASSERT_EQ(log->count("enter:Zone"), 1);
  log->events.clear();
  steps(10);
  EXPECT_TRUE(crateBody->isSleeping());
  EXPECT_EQ(log->count("contactstay:Ground"), 0);
  EXPECT_EQ(log->count("stay:Zone"), 10);
  EXPECT_EQ(log->count("exit:Zone"), 0);
  // Woken, it goes on touching the ground: no new contact.
  crateBody->wakeUp();
  steps(3);
  EXPECT_GT(log->count("contactstay:Ground"), 0);
  EXPECT_EQ(log->count("contact:Ground"), 0);
  EXPECT_EQ(log->count("enter:Zone"), 0);
}

TEST_F(PhysicsSleeping, AStaticColliderMovedOntoASleepingBodyIsMet) {
  settleCrate();
  auto* log = crate->addComponent<test::EventLog>();
  auto* wall = box("Wall", Vec3(5, 0.5f, 0), Vec3(1));
  steps(3);
  EXPECT_EQ(log->count("contact:Wall"), 0);
  wall->transform().setPosition(Vec3(0.9f, 0.5f, 0));
  steps(1);
  EXPECT_EQ(log->count("contact:Wall"), 1);
}

TEST(PhysicsFamilies, BodiesOfOneFamilyDoNotCollide) {
  struct Case {
    bool sameFamily;
    bool pushedApart;
  };
  for (const Case& c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.sameFamily ? "one family" : "two families");
    test::EngineWorld world;
    auto make = [&](const char* name, float x, const void* family) {
      auto o = world.scene.create(name, Vec3(x, 0, 0));
      o->addComponent<engine::BoxCollider>()->setSize(Vec3(1));
      auto* b = o->addComponent<engine::RigidBody>();
      b->setUseGravity(false);
      b->setCollisionFamily(family);
      return o.get();
    };
    int bones = 0, other = 0;
    auto* left = make("Left", -0.2f, &bones);
    make("Right", 0.2f, c.sameFamily ? &bones : &other);
    world.frameMicros = engine::Time::kPhysicsStepMicros;
    world.step(20);
    EXPECT_EQ(left->transform().position().x < -0.25f, c.pushedApart);
  }
}

TEST(PhysicsSleepThresholds, ASlowlyTurningBodySleepsOnlyBelowItsThreshold) {
  struct Case {
    float angularThreshold;  // radians a second; 0: Bullet's own
    bool sleeps;
  };
  for (const Case& c : {Case{0, false}, Case{2.5f, true}}) {
    SCOPED_TRACE(c.angularThreshold);
    test::EngineWorld world;
    auto o = world.scene.create("Wheel", Vec3(0));
    o->addComponent<engine::BoxCollider>()->setSize(Vec3(1));
    auto* b = o->addComponent<engine::RigidBody>();
    b->setUseGravity(false);
    b->setAngularDrag(0);
    if (c.angularThreshold > 0) b->setSleepThresholds(0.8f, c.angularThreshold);
    world.frameMicros = engine::Time::kPhysicsStepMicros;
    world.step(1);
    b->setAngularVelocity(Vec3(0, 2, 0));
    world.step(150);  // three seconds
    EXPECT_EQ(b->isSleeping(), c.sleeps);
  }
}

TEST_F(PhysicsSleeping, NegativeThresholdsAreLoggedAndKept) {
  auto* b = body(box("Crate", Vec3(0, 5, 0), Vec3(1)));
  b->setSleepThresholds(-1, 2);
  EXPECT_FALSE(engine::log::entries().empty());
  steps(10);
  EXPECT_LT(b->transform().position().y, 5.0f);
}

}  // namespace
