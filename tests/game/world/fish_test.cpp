// The sea creatures swim below the surface while the player is at the sea, each at its own speed, and
// stand still otherwise; one the player holds stays, one dropped from above swims on once it has sunk.
#include "game/world/fish.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/time.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/director/object_names.h"
#include "tests/game/person/person_world.h"

namespace test {
namespace {

using engine::Vec3;

// Creatures made from the "foods/" templates are stepped frame by frame, and their position, goal
// and body are compared with what the fish component should have done. Where the player stands
// decides whether they swim at all, so the fixture starts the player on the beach and some tests
// move the player to town to stop them. Tests that need a known course overwrite the goal, and the
// drop test hands the body to physics until the creature makes it kinematic again.
constexpr const char* kCreatures[] = {"Dolphin", "Orca", "Tuna", "Shark", "Turtle"};

class SeaCreatures : public PersonWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PersonWorld::makeWorld());
    p = player();
    ASSERT_TRUE(p);
    playerAt(kBeach);
  }
  void playerAt(const Vec3& at) { object(people::player).transform().setPosition(at); }
  // A creature of that name in open water, started.
  fish& make(const std::string& name, const Vec3& at = kOpenSea) {
    auto ob = engine::Templates::create("foods/" + name, at);
    EXPECT_TRUE(ob);
    // Done before the step that starts the creature, so that it starts under its plain name;
    // speedOf() chooses by name.
    removeCloneSuffix(ob.get());
    world->step();
    return *ob->getComponent<fish>();
  }
  // A goal well ahead, so that it swims straight on.
  static void headFor(fish& f, const Vec3& offset) { f.goal = f.transform().position() + offset; }
  static float frame() { return engine::Time::frameTime(); }

  static constexpr Vec3 kBeach{-100, 0, -195};  // z -180 or less: the player is at the sea
  static constexpr Vec3 kTown{-100, 0, -100};
  static constexpr Vec3 kOpenSea{-60, -1.2f, -420};
  Character* p = nullptr;
};

TEST_F(SeaCreatures, EachSwimsBelowTheSurfaceAtTheSpeedOfItsKind) {
  const struct Case {
    const char* name;
    float speed;
  } cases[] = {{"Dolphin", 1.5f}, {"Orca", 1.3f}, {"Tuna", 1.5f}, {"Shark", 1.5f}, {"Turtle", 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    fish& f = make(k.name);
    EXPECT_EQ(f.speed, k.speed);
    // At 1.5 m/s a creature covers 1.5 m in the 30 frames, so it never gets to this goal and picks
    // no other.
    headFor(f, Vec3(0, 0, 12));
    for (int i = 0; i < 30; ++i) {
      const Vec3 before = f.transform().position();
      world->step();
      // A speed of 1.5 at 30 frames a second is 0.05 m a frame, in whatever direction it swims.
      EXPECT_NEAR(engine::distance(before, f.transform().position()), k.speed * frame(), 1e-4f);
    }
    // The next creature is made at the same point and must not meet this one.
    engine::destroy(&f.object());
  }
  // A name that is not in the table gets the speed 1.
  EXPECT_EQ(fish::speedOf("Goldfish"), 1);
}

TEST_F(SeaCreatures, TheTemplatesAreSolidHeldStillAndSwim) {
  for (const char* name : kCreatures) {
    SCOPED_TRACE(name);
    fish& f = make(name);
    ASSERT_TRUE(f.rb);
    EXPECT_TRUE(f.rb->isKinematic());
    auto* collider = f.object().getComponent<engine::Collider>();
    ASSERT_TRUE(collider);
    EXPECT_FALSE(collider->isTrigger());
    EXPECT_EQ(f.object().layer(), 0);
  }
}

TEST_F(SeaCreatures, AwayFromTheSeaEveryCreatureStandsStillWhereverItIs) {
  playerAt(kTown);
  // Deep water, shallow water and 2 m up in the air: away from the sea a creature neither swims
  // nor sinks.
  for (const Vec3& at : {kOpenSea, Vec3(-60, -0.5f, -420), Vec3(-60, 2, -300)}) {
    SCOPED_TRACE(at.y);
    fish& f = make("Shark", at);
    headFor(f, Vec3(5, 0, 5));
    world->step(60);
    EXPECT_EQ(f.transform().position(), at);
  }
}

TEST_F(SeaCreatures, OverAMinuteAtSeaGoalsStayBetweenTheDepthsAndTheCreaturesUnderWater) {
  fish& f = make("Dolphin");
  Vec3 lastGoal = f.goal;
  int goals = 0;
  for (int i = 0; i < 30 * 60; ++i) {
    world->step();
    // A new goal shows only as a changed value, so the goal the creature started with is not
    // checked against the depths.
    if (f.goal != lastGoal) {
      ++goals;
      lastGoal = f.goal;
      EXPECT_GE(f.goal.y, fish::kDeepest);
      EXPECT_LE(f.goal.y, fish::kSurface);
    }
    // This one ends the test at the first failure, as a creature out of the water could fail in
    // each of the 1800 frames.
    ASSERT_LE(f.transform().position().y, fish::kSurface) << "after " << i << " frames";
  }
  EXPECT_GT(goals, 3);
}

TEST_F(SeaCreatures, OneHeadingUpThroughTheSurfaceKeepsToItAndSwimsOn) {
  // It starts 5 cm under the surface with a goal 3 m up and 4 m ahead. A straight course would
  // climb 0.03 m a frame and break the surface within two frames.
  fish& f = make("Tuna", Vec3(-60, fish::kSurface - 0.05f, -420));
  headFor(f, Vec3(0, 3, 4));
  world->step(30);
  EXPECT_EQ(f.transform().position().y, fish::kSurface);
  const Vec3 at = f.transform().position();
  world->step();
  // Only the height is held at the surface; the way ahead stays open, so it does not get stuck
  // there.
  EXPECT_GT(engine::distance(at, f.transform().position()), 0);
}

TEST_F(SeaCreatures, ACreatureThePlayerHoldsDoesNotSwim) {
  for (bool torso : {false, true}) {
    SCOPED_TRACE(torso ? "as the second item" : "in the hand");
    // A new world for each case, so that the item held in the first pass is not still in the hand
    // in the second.
    freshWorld();
    fish& f = make("Tuna");
    headFor(f, Vec3(0, 0, 12));
    (torso ? p->holdItem2 : p->holdItem) = &f.object();
    const Vec3 at = f.transform().position();
    world->step(30);
    EXPECT_EQ(f.transform().position(), at);
  }
}

TEST_F(SeaCreatures, OneDroppedFromAboveSinksTurnsLevelAndSwimsOn) {
  fish& f = make("Turtle", Vec3(-60, 1, -420));
  f.rb->setKinematic(false);  // as a drop lets it go
  f.transform().setRotation(engine::euler(40, 0, 70));
  headFor(f, Vec3(0, -2, 12));
  int frames = 0;
  // The body turning kinematic marks the end of the fall; the frame limit keeps a creature that
  // never settles from hanging the test.
  while (!f.rb->isKinematic() && frames < 90) {
    // Half a metre is allowed because a falling creature can pass the surface within a frame
    // before it is caught.
    EXPECT_GT(f.transform().position().y, fish::kSurface - 0.5f) << "it falls only while above the surface";
    world->step();
    ++frames;
  }
  ASSERT_TRUE(f.rb->isKinematic()) << "still falling after 3 s";
  EXPECT_LE(f.transform().position().y, fish::kSurface);
  // An up vector with y above 0.95 means a tilt of less than about 18 degrees.
  EXPECT_GT(f.transform().up().y, 0.95f);  // the tumble is gone
  const Vec3 sunk = f.transform().position();
  world->step(30);
  // A turtle swims at 1 m/s, so 30 frames are about 1 m.
  EXPECT_NEAR(engine::distance(sunk, f.transform().position()), 30 * frame(), 0.05f);
}

TEST_F(SeaCreatures, GoalsBlockedForAHundredDrawsAreTakenAnywayAtAClampedHeight) {
  // A closed box of walls around the creature: every line out of it is blocked.
  const Vec3 at = kOpenSea;
  // The side walls stand 0.4 m off and are 0.1 m thick, which leaves 0.35 m of free space on each
  // side of the centre.
  struct Wall {
    Vec3 offset, size;
  } walls[] = {{{0.4f, 0, 0}, {0.1f, 1, 1}},  {{-0.4f, 0, 0}, {0.1f, 1, 1}}, {{0, 0, 0.4f}, {1, 1, 0.1f}},
               {{0, 0, -0.4f}, {1, 1, 0.1f}}, {{0, 0.45f, 0}, {1, 0.1f, 1}}, {{0, -0.45f, 0}, {1, 0.1f, 1}}};
  for (const Wall& w : walls) {
    auto ob = world->scene.create("wall", at + w.offset);
    ob->addComponent<engine::BoxCollider>()->setSize(w.size);
  }
  playerAt(kTown);  // it stays in the box
  fish& f = make("Orca", at);
  const auto drawing = f.startRoutine(f.newGoal());
  // Each blocked draw takes a frame, so one step short of the limit the routine is still running,
  // and the next step ends it.
  world->step(fish::kGoalDraws - 1);
  EXPECT_FALSE(drawing.done()) << "it gave up before its hundredth draw";
  world->step();
  EXPECT_TRUE(drawing.done());
  EXPECT_GE(f.goal.y, fish::kDeepest);
  EXPECT_LE(f.goal.y, fish::kSurface);
  // hit keeps the result of the last line tested, which proves that the goal was taken without a
  // clear way to it.
  EXPECT_TRUE(f.hit.collider) << "the last line was blocked too";
}

TEST_F(SeaCreatures, AtItsGoalACreaturePausesAtMostASecondAndMostlyNotAtAll) {
  fish& f = make("Shark");
  int atOnce = 0;
  constexpr int kTrials = 60;
  for (int trial = 0; trial < kTrials; ++trial) {
    SCOPED_TRACE(trial);
    world->step(10);  // the arrival countdown has run out
    // A goal at its own position counts as reached at once, so the next step already shows whether
    // it pauses.
    f.goal = f.transform().position();
    const Vec3 reached = f.goal;
    int frames = 0;
    while (f.goal == reached && frames < 60) {
      world->step();
      ++frames;
    }
    // A pause of one second is 30 frames, and two more are allowed for noticing the arrival and
    // drawing the goal.
    EXPECT_LE(frames, 32) << "no new goal after a second";
    atOnce += frames == 1 ? 1 : 0;
  }
  // Of 60 trials, 46 to 59 must go on at once: pauses are rare, but at least one has to happen.
  EXPECT_GT(atOnce, kTrials * 3 / 4);
  EXPECT_LT(atOnce, kTrials);
}

}  // namespace
}  // namespace test
