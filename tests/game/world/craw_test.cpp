// The claw machines: the director's list of them, a play's phases at their speeds and limits, the
// player's stops, and what becomes of the toy caught near the centre or off it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/vocab/tags.h"
#include "game/world/craw_trigger.h"
#include "tests/support/world_test.h"

namespace test {
namespace {

using engine::Vec3;

constexpr float kToyScale = 0.6f;
// Without buttons the legs take about 7, 8, 3.3, 3.3, 3.3, 5.3, 4.7 and 2 seconds, some 37 in all,
// against the 60 allowed here.
constexpr int kPlayFrames = 30 * 60;  // longer than any play

// Most tests play the first machine by starting its routine and stepping frames, and read the
// phase from crawState. Writing crawState in the middle of a play stands for a button press, as
// the running routine goes on from whatever phase it finds.
class ClawMachine : public GameTest {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(buildWorld(1));
    ASSERT_EQ(main->craw.size(), 3u);
    c = main->craw[0].get();
    ASSERT_TRUE(c);
    machine = world->find("/ToyCraws/toycraw");
    ASSERT_TRUE(machine);
  }

  engine::Transform& head() { return c->craw->transform(); }
  // Angles read from 0 to 360, so an arm turned 20 degrees below zero reads 340.
  float rightArm() { return c->RightCraw->transform().localEulerAngles().z; }
  // The first phase is entered within this call, before any frame is stepped.
  void play() { c->startRoutine(c->ToyCrawMoving()); }
  // Steps until the phase is `phase` (true) or the frames run out (false).
  bool stepUntilPhase(float phase, int frames = kPlayFrames) {
    // The phase is compared before each step, so a claw already in the wanted phase returns at
    // once with no frame spent.
    for (int i = 0; i < frames && c->crawState != phase; ++i) world->step();
    return c->crawState == phase;
  }
  void emptyPile() {
    for (auto* t : machine->child("toys")->children()) engine::destroy(t);
    world->step();
  }
  // The machine's pile with only one toy, at (x, z) of the machine, settled.
  engine::Ref<engine::SceneObject> onlyToyAt(float x, float z) {
    // The toys already there are cleared first, so whatever the claw meets is the toy returned
    // here.
    emptyPile();
    SceneObject* pile = machine->child("toys");
    auto toy = engine::Templates::create("Bear");
    toy->setName("Bear");
    toy->setTag(tags::toy);
    // The parent is set before scale and place, so both are measured in the pile's space.
    toy->transform().setParent(&pile->transform(), false);
    toy->transform().setLocalScale(Vec3(kToyScale));
    toy->transform().setLocalPosition(Vec3(x, 0.62f, z));
    // One second lets the toy drop from its starting height and come to rest before a play begins.
    world->step(30);
    return toy;
  }
  // Machine coordinates are the ones the chute's bounds are given in, whatever the machine's own
  // place and turn in the world.
  Vec3 inMachine(const engine::SceneObject& o) {
    return machine->transform().inverseTransformPoint(o.transform().position());
  }

  using SceneObject = engine::SceneObject;
  CrawTrigger* c = nullptr;
  SceneObject* machine = nullptr;
};

TEST_F(ClawMachine, TheDirectorListsTheThreeMachinesWithTheirParts) {
  // The director's list keeps the order of kMachines, so the same index serves for the name and
  // for the grabber.
  for (size_t i = 0; i < CrawTrigger::kMachines.size(); ++i) {
    const std::string name = CrawTrigger::kMachines[i];
    SCOPED_TRACE(name);
    SceneObject* m = world->find("/ToyCraws/" + name);
    ASSERT_TRUE(m);
    CrawTrigger* grabber = main->craw[i].get();
    ASSERT_TRUE(grabber);
    EXPECT_EQ(main->crawOf(name), grabber);
    EXPECT_TRUE(grabber->object().transform().isChildOf(m->transform()));
    EXPECT_TRUE(grabber->object().getComponent<engine::Collider>()->isTrigger());
    EXPECT_TRUE(grabber->object().getComponent<engine::RigidBody>()->isKinematic());
    // The grabber keeps its own hinge at hand; a caught toy is later tied to it as the connected
    // body.
    EXPECT_EQ(grabber->joint.get(), grabber->object().getComponent<engine::HingeJoint>());
    EXPECT_EQ(grabber->crawState, CrawTrigger::kIdle);
    ASSERT_TRUE(grabber->craw && grabber->RightCraw && grabber->LeftCraw);
    EXPECT_EQ(grabber->craw->transform().localPosition(), Vec3(0.4f, 1.4f, 0.4f));
    EXPECT_FALSE(grabber->catchToy);
    EXPECT_TRUE(m->getComponent<engine::Collider>()) << "facing the machine meets its own object";
    EXPECT_TRUE(m->child("chute"));
    int toys = 0;
    for (auto* t : m->child("toys")->children()) {
      EXPECT_EQ(t->tag(), tags::toy);
      EXPECT_TRUE(t->getComponent<engine::RigidBody>());
      ++toys;
    }
    EXPECT_GT(toys, 3);
  }
  // A name that is not in the list, the empty one included, gives null and not some default
  // machine.
  EXPECT_EQ(main->crawOf("toycraw4"), nullptr);
  EXPECT_EQ(main->crawOf(""), nullptr);
}

TEST_F(ClawMachine, AMissingMachineLeavesItsEntryEmptyAndSaysSo) {
  engine::destroy(world->find("/ToyCraws/toycraw2"));
  world->step();
  // Clearing the log first means the name found below was written by this call to listCraws.
  engine::log::clear();
  main->listCraws();
  // The gap stays in the list, so the third machine keeps its index 2.
  ASSERT_EQ(main->craw.size(), 3u);
  EXPECT_FALSE(main->craw[1]);
  EXPECT_EQ(main->crawOf("toycraw2"), nullptr);
  EXPECT_TRUE(engine::log::contains("\"toycraw2\""));
  EXPECT_TRUE(main->crawOf("toycraw") && main->crawOf("toycraw3"));
}

TEST_F(ClawMachine, WithoutButtonsAPlayStopsAtTheCornerLimitsLowersAndComesBackEmpty) {
  emptyPile();
  play();
  EXPECT_EQ(c->crawState, CrawTrigger::kAway);
  const float dt = engine::Time::frameTime();
  // The distance the head must move in each phase that moves it. Closing and opening turn only the
  // arms and have no row.
  struct Leg {
    float phase;
    Vec3 step;  // per second
  } legs[] = {{CrawTrigger::kAway, {0, 0, -0.1f}},         {CrawTrigger::kSideways, {-0.1f, 0, 0}},
              {CrawTrigger::kLowering, {0, -0.15f, 0}},    {CrawTrigger::kLifting, {0, 0.15f, 0}},
              {CrawTrigger::kBackSideways, {0.15f, 0, 0}}, {CrawTrigger::kBack, {0, 0, 0.15f}}};
  std::vector<float> phases;
  for (int i = 0; i < kPlayFrames && c->crawState != CrawTrigger::kIdle; ++i) {
    const float phase = c->crawState;
    // Phase and place are taken before the step, so the movement is judged by the phase the frame
    // began in.
    const Vec3 before = head().localPosition();
    world->step();
    if (phases.empty() || phases.back() != phase) phases.push_back(phase);
    // A frame in which the phase changed may hold a shortened step or a jump, so only whole frames
    // are measured.
    if (c->crawState != phase) continue;  // a phase that ended moved on within the frame
    for (const Leg& leg : legs)
      if (leg.phase == phase) {
        const Vec3 moved = head().localPosition() - before;
        // A frame of the first leg, for instance, moves the head 0.1 / 30 = 0.0033 along z.
        EXPECT_NEAR(engine::distance(moved, leg.step * dt), 0, 1e-5f) << "phase " << phase;
      }
  }
  // One entry per change of phase: a phase skipped, repeated or out of order would show in the
  // list.
  EXPECT_EQ(phases, (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(c->crawState, CrawTrigger::kIdle);
  // Exact equality holds only if the play ends by putting the head back at its start, as summed
  // steps would leave a small error.
  EXPECT_EQ(head().localPosition(), Vec3(0.4f, 1.4f, 0.4f));
  EXPECT_EQ(c->RightCraw->transform().localRotation(), engine::kIdentity);
  EXPECT_FALSE(c->catchToy);
}

TEST_F(ClawMachine, LegsEndAtTheirLimitsAndTheArmsAtTheirAngles) {
  emptyPile();
  play();
  const float dt = engine::Time::frameTime();
  ASSERT_TRUE(stepUntilPhase(CrawTrigger::kSideways));
  // A leg ends in the first frame that reaches its limit, so it may be off by up to one frame's
  // way.
  EXPECT_NEAR(head().localPosition().z, -0.3f, 0.1f * dt + 1e-5f);
  ASSERT_TRUE(stepUntilPhase(CrawTrigger::kLowering));
  EXPECT_NEAR(head().localPosition().x, -0.4f, 0.1f * dt + 1e-5f);
  ASSERT_TRUE(stepUntilPhase(CrawTrigger::kClosing));
  EXPECT_NEAR(head().localPosition().y, 0.9f, 0.15f * dt + 1e-5f);
  ASSERT_TRUE(stepUntilPhase(CrawTrigger::kLifting));
  // The arms close at 6 degrees a second to 20 degrees each, in opposite directions: the right one
  // reads 340 and the left one 20.
  EXPECT_NEAR(rightArm(), 340, 6 * dt + 1e-3f);
  EXPECT_NEAR(c->LeftCraw->transform().localEulerAngles().z, 20, 6 * dt + 1e-3f);
  ASSERT_TRUE(stepUntilPhase(CrawTrigger::kOpening));
  for (int i = 0; i < 60 && c->crawState == CrawTrigger::kOpening; ++i) {
    world->step();
    if (c->crawState == CrawTrigger::kOpening) {
      // The right arm opens from 340 up toward 360. A reading near zero in this phase would mean
      // it had swung past its rest angle and wrapped round.
      EXPECT_GT(rightArm(), 300);
    }
  }
  EXPECT_EQ(c->crawState, CrawTrigger::kIdle) << "the arms open in two seconds";
}

TEST_F(ClawMachine, ThePlayersBAndAEndTheTwoLegsWhereTheClawIs) {
  emptyPile();
  play();
  world->step(30);
  // One second has brought z from 0.4 to about 0.3, well short of the limit of -0.3, so it is the
  // button and not the limit that ends the leg.
  c->crawState = CrawTrigger::kSideways;  // the player's B
  const float z = head().localPosition().z;
  world->step(30);
  EXPECT_EQ(c->crawState, CrawTrigger::kSideways);
  EXPECT_FLOAT_EQ(head().localPosition().z, z);
  EXPECT_LT(head().localPosition().x, 0.4f);
  c->crawState = CrawTrigger::kLowering;  // the player's A
  const float x = head().localPosition().x;
  world->step(10);
  EXPECT_EQ(c->crawState, CrawTrigger::kLowering);
  EXPECT_FLOAT_EQ(head().localPosition().x, x);
  EXPECT_LT(head().localPosition().y, 1.4f);
  // Both legs stopped short of their corner limits, so the buttons really decided where the claw
  // came down.
  EXPECT_GT(z, -0.3f);
  EXPECT_GT(x, -0.4f);
}

TEST_F(ClawMachine, AnArmReadAtATenthOfADegreeBelowZeroIsNotClosed) {
  emptyPile();
  play();
  world->step();
  c->crawState = CrawTrigger::kClosing;
  // An angle of -0.1 reads as 359.9. Closing must take that as barely begun and carry on to 340.
  c->RightCraw->transform().setLocalEulerAngles(Vec3(0, 0, -0.1f));
  world->step();
  EXPECT_EQ(c->crawState, CrawTrigger::kClosing);
  // The step above already counts as the first frame of closing.
  int frames = 1;
  while (c->crawState == CrawTrigger::kClosing && frames < 300) {
    world->step();
    ++frames;
  }
  // From 0.1 to 20 degrees at 6 degrees a second takes 19.9 / 6 = 3.3 s, about a hundred frames.
  EXPECT_NEAR(frames * engine::Time::frameTime(), 19.9f / 6, 0.1f);
}

TEST_F(ClawMachine, ToysAreCaughtOnlyWhenTaggedAndOnlyWhileTheClawIsLoweredOrClosing) {
  const struct Case {
    float phase;
    const char* tag;
    bool caught;
  } cases[] = {{CrawTrigger::kLowering, "Toy", true},
               {CrawTrigger::kClosing, "Toy", true},
               {CrawTrigger::kAway, "Toy", false},
               {CrawTrigger::kLifting, "Toy", false},
               {CrawTrigger::kLowering, "Untagged", false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.phase) + " " + k.tag);
    freshWorld();
    auto toy = onlyToyAt(0.4f, 0.4f);
    // A kinematic toy stays where the test puts it and does not fall out of the grabber before the
    // contact is seen.
    toy->getComponent<engine::RigidBody>()->setKinematic(true);
    toy->setTag(k.tag);
    play();
    world->step();
    // The phase is forced and the toy moved onto the grabber in the same frame, so phase and tag
    // are all that differs between the cases.
    c->crawState = k.phase;
    toy->transform().setPosition(c->transform().position());
    world->step();
    EXPECT_EQ(c->catchToy.get() == toy.get(), k.caught);
  }
}

TEST_F(ClawMachine, AToyCaughtNearTheCentreIsCarriedToTheChuteAndWon) {
  // The claw comes down at the corner (-0.4, -0.3) when no button is pressed, so this toy lies
  // 0.03 off its centre.
  auto toy = onlyToyAt(-0.4f + 0.03f, -0.3f);
  engine::log::clear();
  play();
  ASSERT_TRUE(stepUntilPhase(CrawTrigger::kLifting));
  ASSERT_EQ(c->catchToy.get(), toy.get());
  EXPECT_TRUE(engine::log::contains("dist = 0.0"));
  // Zero means no time limit on the hold, not an immediate fall.
  EXPECT_EQ(c->holdTimer, 0);
  // The tag changes at the catch. As only toys with the toy tag are caught, this is also what
  // keeps a won one from being picked up again.
  EXPECT_EQ(toy->tag(), CrawTrigger::kWonTag);
  EXPECT_TRUE(toy->transform().isChildOf(c->transform()));
  EXPECT_TRUE(c->joint->connectedBody() == toy->getComponent<engine::RigidBody>());
  // The collider is a trigger while the toy is lifted and turns solid again by the way back, so
  // that it can come to rest in the chute.
  EXPECT_TRUE(toy->getComponent<engine::Collider>()->isTrigger());
  ASSERT_TRUE(stepUntilPhase(CrawTrigger::kBack));
  EXPECT_TRUE(toy->transform().isChildOf(c->transform())) << "still held";
  EXPECT_FALSE(toy->getComponent<engine::Collider>()->isTrigger());
  ASSERT_TRUE(stepUntilPhase(CrawTrigger::kIdle));
  EXPECT_FALSE(c->catchToy);
  EXPECT_FALSE(toy->transform().isChildOf(c->transform()));
  EXPECT_EQ(toy->tag(), CrawTrigger::kWonTag);
  EXPECT_EQ(c->joint->connectedBody(), nullptr);
  world->step(60);
  const Vec3 at = inMachine(*toy);
  // The chute's floor space in the machine's coordinates, with a height limit that rules out a toy
  // still hanging from the claw.
  EXPECT_TRUE(at.x > 0.2f && at.x < 0.65f && at.z > 0.2f && at.z < 0.6f && at.y < 0.85f)
      << "lies in the chute at " << at.x << ", " << at.y << ", " << at.z;

  // A won toy is never caught again.
  toy->transform().setPosition(machine->transform().transformPoint(Vec3(-0.4f, 0.62f, -0.3f)));
  world->step(30);
  play();
  // The toy lies where the claw comes down, so the catch fails because of its tag and not for want
  // of contact.
  for (int i = 0; i < kPlayFrames && c->crawState != CrawTrigger::kIdle; ++i) {
    world->step();
    EXPECT_FALSE(c->catchToy);
  }
}

TEST_F(ClawMachine, AToyCaughtFarOffCentreFallsWithinASecondOrSoAndIsAToyAgain) {
  // At 0.22 off centre the toy is within the claw's reach but held for about a second only.
  auto toy = onlyToyAt(-0.4f + 0.22f, -0.3f);
  play();
  ASSERT_TRUE(stepUntilPhase(CrawTrigger::kLifting));
  ASSERT_EQ(c->catchToy.get(), toy.get());
  const float hold = c->holdTimer;
  EXPECT_GE(hold, 0.8f);
  EXPECT_LE(hold, 1.2f);
  int frames = 0;
  while (c->catchToy && frames < 60) {
    world->step();
    ++frames;
  }
  EXPECT_FALSE(c->catchToy);
  // The hold is counted from the catch, so the toy drops within one frame of the time drawn.
  EXPECT_NEAR(frames * engine::Time::frameTime(), hold, engine::Time::frameTime() + 1e-4f);
  // Lifting takes 0.5 / 0.15 = 3.3 s, so a hold of at most 1.2 s runs out before the claw reaches
  // the top.
  EXPECT_EQ(c->crawState, CrawTrigger::kLifting) << "it falls on the way up";
  EXPECT_EQ(toy->tag(), tags::toy);
  EXPECT_FALSE(toy->transform().isChildOf(c->transform()));
  EXPECT_FALSE(toy->getComponent<engine::Collider>()->isTrigger());
  EXPECT_EQ(c->joint->connectedBody(), nullptr);
  ASSERT_TRUE(stepUntilPhase(CrawTrigger::kIdle));
  // The chute begins at z = 0.2, so a smaller z puts the toy back among the others.
  EXPECT_LT(inMachine(*toy).z, 0.2f) << "back on the pile, not in the chute";
}

// Past 0.22 the distance alone settles it and t plays no part. Nearer in, t must be strictly above
// the row's limit: at 0.205, 2001 gives 1.4 s and 2000 gives 0, which means the toy is held to the
// end. At 0.08 and nearer the result is 0 even for the highest t.
TEST_F(ClawMachine, TheHoldTimeComesFromTheFirstRowThatMatches) {
  const struct Case {
    float d;
    int t;
    float seconds;
  } cases[] = {{0.3f, 0, 1},         {0.22f, 9999, 1},     {0.205f, 2001, 1.4f}, {0.205f, 2000, 0}, {0.19f, 3001, 1.7f},
               {0.19f, 3000, 0},     {0.19f, 9999, 1.7f},  {0.16f, 4001, 1.9f},  {0.13f, 4501, 2},  {0.11f, 5001, 2.1f},
               {0.095f, 7001, 2.2f}, {0.085f, 9001, 2.6f}, {0.085f, 9000, 0},    {0.08f, 9999, 0},  {0.02f, 9999, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.d) + " " + std::to_string(k.t));
    EXPECT_EQ(CrawTrigger::holdTime(k.d, k.t), k.seconds);
  }
}

}  // namespace
}  // namespace test
