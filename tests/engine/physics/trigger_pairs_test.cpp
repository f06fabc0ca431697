// Trigger pairs report overlapping or not, for every pair of shapes and however deep one is in the other,
// and a pair with no listener on either side starts reporting when a listener comes.
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::Vec3;

struct PhysicsTriggerPairs : test::PhysicsTest {
  enum class Shape { Box, Sphere, Capsule };

  engine::SceneObject* shaped(const std::string& name, Shape shape, const Vec3& pos, float size) {
    auto o = world.scene.create(name, pos);
    engine::Collider* c = nullptr;
    switch (shape) {
      case Shape::Box: {
        auto* box = o->addComponent<engine::BoxCollider>();
        box->setSize(Vec3(size));
        c = box;
        break;
      }
      case Shape::Sphere: {
        auto* sphere = o->addComponent<engine::SphereCollider>();
        sphere->setRadius(size / 2);
        c = sphere;
        break;
      }
      case Shape::Capsule: {
        auto* capsule = o->addComponent<engine::CapsuleCollider>();
        capsule->setRadius(size / 4);
        capsule->setHeight(size);
        c = capsule;
        break;
      }
    }
    c->setTrigger(true);
    return o.get();
  }

  // The log's events, each kind counted.
  struct Counts {
    int enter, stay, exit;
  };
  static Counts counts(const test::EventLog& log, const std::string& other) {
    return {log.count("enter:" + other), log.count("stay:" + other), log.count("exit:" + other)};
  }
};

// A small trigger walks into a big one, stays deep inside it (the shapes' cores inside each other) for a
// while and walks out: one enter, a stay every step in between, one exit, on both sides.
TEST_F(PhysicsTriggerPairs, ASmallTriggerDeepInABigOneStaysInsideUntilItLeaves) {
  const Shape shapes[] = {Shape::Box, Shape::Sphere, Shape::Capsule};
  for (Shape zoneShape : shapes)
    for (Shape moverShape : shapes) {
      SCOPED_TRACE(testing::Message() << "zone " << static_cast<int>(zoneShape) << ", mover "
                                      << static_cast<int>(moverShape));
      world.scene.clear();
      auto* zone = shaped("Zone", zoneShape, Vec3(0), 6);
      auto* zoneLog = zone->addComponent<test::EventLog>();
      auto* mover = shaped("Mover", moverShape, Vec3(-6, 0, 0), 0.5f);
      body(mover, true);
      auto* log = mover->addComponent<test::EventLog>();
      steps(1);
      int inside = 0;
      for (int i = 0; i < 120; ++i) {
        mover->transform().translate(Vec3(0.1f, 0, 0));
        steps(1);
        const float x = mover->transform().position().x;
        inside += x > -1.0f && x < 1.0f;  // well inside every zone shape, whatever the mover
      }
      for (const test::EventLog* l : {log, zoneLog}) {
        const Counts c = counts(*l, l == log ? "Zone" : "Mover");
        EXPECT_EQ(c.enter, 1);
        EXPECT_EQ(c.exit, 1);
        EXPECT_GE(c.stay, inside);
        ASSERT_FALSE(l->events.empty());
        EXPECT_EQ(l->events.back(), l == log ? "exit:Zone" : "exit:Mover");
      }
    }
}

// Nobody listens to the zone or the probe in it; the listener that comes hears the probe enter, and
// leave, and one that comes back later hears it enter again.
TEST_F(PhysicsTriggerPairs, AListenerThatComesHearsWhatIsAlreadyInside) {
  auto* zone = shaped("Zone", Shape::Box, Vec3(0), 4);
  auto* probe = shaped("Probe", Shape::Capsule, Vec3(0.5f, 0, 0), 1);
  body(probe, true);
  steps(5);
  auto* log = zone->addComponent<test::EventLog>();
  steps(3);
  EXPECT_EQ(log->count("enter:Probe"), 1);
  EXPECT_EQ(log->count("stay:Probe"), 2);
  world.scene.destroy(log);
  steps(3);
  auto* again = zone->addComponent<test::EventLog>();
  steps(2);
  EXPECT_EQ(again->count("enter:Probe"), 1);
  probe->transform().setPosition(Vec3(10, 0, 0));
  steps(2);
  EXPECT_EQ(again->count("exit:Probe"), 1);
}

// A solid body dropped through a trigger zone onto a floor: the zone reports it, the floor still stops it
// with contact points.
TEST_F(PhysicsTriggerPairs, SolidsThroughATriggerKeepTheirContacts) {
  box("Floor", Vec3(0, -0.5f, 0), Vec3(10, 1, 10));
  auto* zone = shaped("Zone", Shape::Box, Vec3(0, 1, 0), 3);
  auto* zoneLog = zone->addComponent<test::EventLog>();
  auto* ball = world.scene.create("Ball", Vec3(0, 4, 0)).get();
  ball->addComponent<engine::SphereCollider>()->setRadius(0.25f);
  body(ball);
  auto* log = ball->addComponent<test::EventLog>();
  steps(100);
  EXPECT_EQ(zoneLog->count("enter:Ball"), 1);
  EXPECT_EQ(zoneLog->count("exit:Ball"), 0);
  EXPECT_EQ(log->count("enter:Zone"), 1);
  EXPECT_EQ(log->count("contact:Floor"), 1);
  ASSERT_FALSE(log->lastContact.contacts.empty());
  EXPECT_GT(log->lastContact.contacts[0].normal.y, 0.9f);
  EXPECT_NEAR(ball->transform().position().y, 0.25f, 0.05f);
}

}  // namespace
