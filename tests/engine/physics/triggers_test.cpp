/*
 * Checks which trigger and contact callbacks an object receives, how often and in what order, with
 * one physics step to each frame. The tests place shapes near the origin, attach an EventLog, move
 * or remove an object between steps and then compare the recorded strings. A change made by a test
 * shows in the log only after a further call of steps(). The sweeping tests share one helper for
 * the motion and another for the order of events.
 */
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::Vec3;

struct PhysicsTriggers : test::PhysicsTest {
  // A small mover that passes through a 1 m box at the origin, 0.1 m a step, with a log on each side.
  void sweepThrough(engine::SceneObject* mover, int stepsToRun = 60) {
    // The default 60 steps cover 6 m, so a mover that starts at x = -3 ends near x = 3, clear of
    // the box on the far side.
    for (int i = 0; i < stepsToRun; ++i) {
      mover->transform().translate(Vec3(0.1f, 0, 0));
      steps(1);
    }
  }
  // enter once, then only stays, then exit once.
  static void expectOneVisit(const std::vector<std::string>& events, const std::string& other) {
    // Guards front() and back() against an empty log. A failed ASSERT here leaves only this
    // helper; the calling test goes on.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.front(), "enter:" + other);
    EXPECT_EQ(events.back(), "exit:" + other);
    for (size_t i = 1; i + 1 < events.size(); ++i) EXPECT_EQ(events[i], "stay:" + other) << i;
  }
};

TEST_F(PhysicsTriggers, KinematicTriggerThroughStaticBoxEntersStaysEachStepAndExitsOnce) {
  auto* wall = box("Wall", Vec3(0), Vec3(1));
  auto* wallLog = wall->addComponent<test::EventLog>();
  auto* probe = world.scene.create("Probe", Vec3(-3, 0, 0)).get();
  probe->addComponent<engine::SphereCollider>()->setRadius(0.25f);
  probe->getComponent<engine::SphereCollider>()->setTrigger(true);
  body(probe, true);
  auto* log = probe->addComponent<test::EventLog>();
  steps(1);
  sweepThrough(probe);
  expectOneVisit(log->events, "Wall");
  expectOneVisit(wallLog->events, "Probe");
  // Overlapping from x = -0.75 to 0.75: about 15 steps, every one of them reported.
  EXPECT_NEAR(static_cast<int>(log->events.size()), 15, 2);
}

TEST_F(PhysicsTriggers, EveryKindOfPairReports) {
  struct Case {
    const char* what;
    bool moverTrigger, moverKinematic, standTrigger, standKinematicBody;
  };
  // The mover is kinematic in every row, so only sweepThrough moves it. Where the last flag is
  // false the stand gets no rigid body and is static.
  const Case cases[] = {
      {"trigger to trigger", true, true, true, false},
      {"kinematic trigger to kinematic solid", true, true, false, true},
      {"kinematic solid to static trigger", false, true, true, false},
      {"kinematic solid to kinematic trigger", false, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The world is shared by all cases; without this the previous stand would still lie at the
    // origin and add its own events.
    world.scene.clear();
    auto* stand = box("Stand", Vec3(0), Vec3(1));
    stand->getComponent<engine::BoxCollider>()->setTrigger(c.standTrigger);
    if (c.standKinematicBody) body(stand, true);
    auto* mover = box("Mover", Vec3(-3, 0, 0), Vec3(0.5f));
    mover->getComponent<engine::BoxCollider>()->setTrigger(c.moverTrigger);
    body(mover, c.moverKinematic);
    auto* log = mover->addComponent<test::EventLog>();
    steps(1);
    sweepThrough(mover);
    expectOneVisit(log->events, "Stand");
  }
}

TEST_F(PhysicsTriggers, StaticTriggerOverStaticGeometryStaysQuiet) {
  // Floor and zone overlap completely and neither has a body, so the silence comes from the kind
  // of pair and not from distance.
  box("Floor", Vec3(0), Vec3(4, 1, 4));
  auto* zone = box("Zone", Vec3(0), Vec3(1));
  zone->getComponent<engine::BoxCollider>()->setTrigger(true);
  auto* log = zone->addComponent<test::EventLog>();
  steps(5);
  EXPECT_TRUE(log->events.empty());
}

TEST_F(PhysicsTriggers, DisablingOrDestroyingSendsExit) {
  auto* wall = box("Wall", Vec3(0), Vec3(1));
  // The probe lies inside the wall from the start and never moves, so later exits and enters come
  // only from switching or destroying the wall.
  auto* probe = box("Probe", Vec3(0), Vec3(0.2f));
  probe->getComponent<engine::BoxCollider>()->setTrigger(true);
  body(probe, true);
  auto* log = probe->addComponent<test::EventLog>();
  steps(2);
  ASSERT_EQ(log->count("enter:Wall"), 1);

  // Sent at the next step, from the frame loop like every other callback.
  wall->getComponent<engine::BoxCollider>()->setEnabled(false);
  steps(1);
  EXPECT_EQ(log->events.back(), "exit:Wall");
  steps(2);
  EXPECT_EQ(log->count("exit:Wall"), 1);
  wall->getComponent<engine::BoxCollider>()->setEnabled(true);
  steps(1);
  // Counts add up over the whole test: one enter from the start and one from enabling the collider
  // again.
  EXPECT_EQ(log->count("enter:Wall"), 2);

  // The log asks the collider for its name inside the callback, so a destroyed wall must still be
  // readable when its exit is delivered.
  world.scene.destroy(wall);
  steps(1);
  EXPECT_EQ(log->count("exit:Wall"), 2);
  steps(2);
  EXPECT_EQ(log->events.back(), "exit:Wall");
}

// What else is in the frame must not depend on where the heap put the objects.
TEST_F(PhysicsTriggers, ObjectsDestroyedTogetherExitInTheOrderTheyWereDestroyed) {
  auto* probe = box("Probe", Vec3(0), Vec3(4));
  probe->getComponent<engine::BoxCollider>()->setTrigger(true);
  body(probe, true);
  auto* log = probe->addComponent<test::EventLog>();
  std::vector<engine::SceneObject*> crates;
  // Centres run from -1.5 to 1.8 and each crate reaches 0.1 further, so all twelve lie within the
  // probe's half width of 2.
  for (int i = 0; i < 12; ++i) crates.push_back(box("Crate" + std::to_string(i), Vec3(0.3f * i - 1.5f, 0, 0), Vec3(0.2f)));
  steps(2);
  ASSERT_EQ(log->count("enter:Crate0"), 1);
  log->events.clear();
  std::vector<std::string> expected;
  // A shuffled order, so that exits sent in order of creation or of name would fail.
  for (int i : {7, 2, 11, 0, 5, 9, 1, 10, 3, 8, 4, 6}) {
    world.scene.destroy(crates[i]);
    expected.push_back("exit:Crate" + std::to_string(i));
  }
  steps(1);
  // rfind from position 0 matches only a prefix, so this drops the stays and keeps the exits in
  // the order they came.
  std::erase_if(log->events, [](const std::string& e) { return e.rfind("exit:", 0) != 0; });
  EXPECT_EQ(log->events, expected);
}

TEST_F(PhysicsTriggers, ChildColliderEventsAlsoReachTheBodysObject) {
  box("Wall", Vec3(0), Vec3(1));
  auto* person = world.scene.create("Person", Vec3(0, 3, 0)).get();
  // The person has a body but no collider, so whatever its log records must come from the hand.
  body(person, true);
  auto* personLog = person->addComponent<test::EventLog>();
  auto* hand = box("Hand", Vec3(0, 3, 0), Vec3(0.2f));
  hand->transform().setParent(&person->transform());
  hand->getComponent<engine::BoxCollider>()->setTrigger(true);
  auto* handLog = hand->addComponent<test::EventLog>();
  steps(1);
  person->transform().setPosition(Vec3(0));
  steps(2);
  EXPECT_EQ(handLog->count("enter:Wall"), 1);
  EXPECT_EQ(personLog->count("enter:Wall"), 1);
  EXPECT_EQ(hand->getComponent<engine::BoxCollider>()->attachedRigidBody(), person->getComponent<engine::RigidBody>());
}

TEST_F(PhysicsTriggers, FallingBodyReportsContactWithItsSpeedBeforeImpact) {
  box("Ground", Vec3(0, -0.5f, 0), Vec3(10, 1, 10));
  auto* crate = box("Crate", Vec3(0, 2, 0), Vec3(0.5f));
  body(crate);
  auto* log = crate->addComponent<test::EventLog>();
  // Falling 1.75 m takes about 0.6 s, or 30 steps of 0.02 s, which leaves about 30 steps for the
  // stays.
  steps(60);
  EXPECT_EQ(log->count("contact:Ground"), 1);
  EXPECT_GT(log->count("contactstay:Ground"), 10);
  const engine::Collision& c = log->lastContact;
  EXPECT_EQ(c.object.get(), world.scene.find("Ground").get());
  // The ground has a collider but no rigid body.
  EXPECT_FALSE(c.rigidBody);
  ASSERT_FALSE(c.contacts.empty());
  EXPECT_GT(c.contacts[0].normal.y, 0.9f);  // from the ground up to the crate
  // Fell about 1.75 m: about 5.9 m/s; the ground rises towards the crate.
  EXPECT_GT(c.relativeVelocity.y, 4.0f);
}

}  // namespace
