#include <gtest/gtest.h>

#include <string>

#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "tests/game/director/population_fixture.h"
#include "tests/game/person/person_world.h"

namespace test {
namespace {

float flatDistance(engine::Vec3 a, engine::Vec3 b) {
  a.y = b.y = 0;
  return engine::distance(a, b);
}

class EscapePoints : public PopulationTest {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PopulationTest::makeWorld());
    populate(4);
    world->step();
    engine::Random::seed(11);
    open = world->find("/WayPoint/way")->transform().position();
  }
  // Puts person n at `at` plus an offset along x.
  void place(int n, float dx) { person(n).transform().setPosition(open + engine::Vec3(dx, 0, 0)); }
  engine::Vec3 open;
};

TEST_F(EscapePoints, PointAroundThePersonLiesInTheRing) {
  Character& c = person(1);
  ASSERT_TRUE(c.agent);
  int moved = 0;
  for (int i = 0; i < 40; ++i) {
    place(1, 0);
    const engine::Vec3 from = c.transform().position();
    const engine::Vec3 p = c.getEscapePos(5);
    EXPECT_FALSE(c.agent->enabled());
    if (p == c.transform().position()) continue;
    ++moved;
    EXPECT_LE(flatDistance(p, from), 5 * 1.42f + 3);
  }
  EXPECT_GT(moved, 30);
}

// Flight never leads nearer to the culprit, nor to a body seen as well, than the person stands now.
TEST_F(EscapePoints, NeverNearerTheKnownDanger) {
  Character& c = person(1);
  place(0, 4);   // the culprit, 4 m away
  place(3, -4);  // a body, 4 m the other way
  c.murderNo = 0;
  for (bool sawBody : {false, true}) {
    SCOPED_TRACE(sawBody ? "culprit and body" : "culprit");
    c.deadNo = sawBody ? 3 : -1;
    for (int i = 0; i < 40; ++i) {
      place(1, 0);
      // The height stays within 0.3 m around a given point, so the mesh snap cannot undo the test.
      const engine::Vec3 p = c.getEscapePos(open, 6);
      EXPECT_GE(flatDistance(p, person(0).transform().position()), 4 - 0.02f);
      if (sawBody) {
        EXPECT_GE(flatDistance(p, person(3).transform().position()), 4 - 0.02f);
      }
    }
  }
}

TEST_F(EscapePoints, NothingReachableFallsBackToTheCentre) {
  Character& c = person(1);
  const engine::Vec3 nowhere(5000, 400, 5000);
  c.transform().setPosition(nowhere);
  EXPECT_EQ(c.getEscapePos(5), c.transform().position());
  place(1, 0);
  EXPECT_EQ(c.getEscapePos(nowhere, 5), nowhere);
  EXPECT_FALSE(c.agent->enabled());
}

TEST_F(EscapePoints, MenFleeingNeverChooseTheWomensToilet) {
  Character& c = person(1);
  ASSERT_TRUE(c.toilet03);
  for (int sex : {1, 0}) {
    SCOPED_TRACE(sex);
    c.sex = sex;
    int toilet = 0;
    for (int i = 0; i < 200; ++i) {
      place(1, 0);
      c.getEscapeGoalPos();
      toilet += c.goal.get() == c.toilet03.get();
      c.getEscapeGoal();
      toilet += c.goal.get() == c.toilet03.get();
    }
    if (sex == 1) EXPECT_EQ(toilet, 0);
    else
      EXPECT_GT(toilet, 10);
  }
}

// The police and the staff of the cafe and shops choose the spawn point where others would go to their desks.
TEST_F(EscapePoints, ByPlaceTheVisitorsNeverGoToADesk) {
  Character& c = person(1);
  engine::SceneObject* desk = Main::studentChair.at(1).get();
  ASSERT_NE(desk, nullptr);
  for (int visitor : {kind::student, kind::vuruzu, kind::naoko}) {
    SCOPED_TRACE(visitor);
    c.type = visitor;
    int toDesk = 0, toSpawn = 0;
    for (int i = 0; i < 300; ++i) {
      c.getEscapeGoal();
      toDesk += c.goal.get() == desk;
      toSpawn += nameOf(c.goal) == "SpawnP";
    }
    if (visitor == kind::student) EXPECT_GT(toDesk, 10);
    else
      EXPECT_EQ(toDesk, 0);
    EXPECT_GT(toSpawn, visitor == kind::student ? 10 : 40);
  }
  c.type = kind::student;
}

// Running to a friend needs a living human who is not the one whose admirer is the culprit.
TEST_F(EscapePoints, HelpFromTheFriendOnlyWhenItIsSafe) {
  Character& c = person(1);
  c.sex = 1;
  c.LoveMaxNo = 0;
  c.LovedMaxNo = 3;
  place(0, 3);
  const struct Case {
    int murderNo;
    bool friendDead;
    bool helped;
  } cases[] = {{-1, false, true}, {3, false, false}, {-1, true, false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.murderNo) + (k.friendDead ? " dead friend" : ""));
    c.murderNo = k.murderNo;
    person(0).isDead = k.friendDead;
    int helped = 0;
    for (int i = 0; i < 200; ++i) {
      place(1, 0);
      c.getEscapeGoalPos();
      helped += c.fukidasi && c.fukidasi->text() == "帮我";
      if (c.fukidasi && c.fukidasi->text() == "帮我") {
        EXPECT_EQ(c.goalPos, person(0).transform().position());
      }
      c.showTalkText("");
    }
    if (k.helped) EXPECT_GT(helped, 5);
    else
      EXPECT_EQ(helped, 0);
  }
  person(0).isDead = false;
}

using OwnSeat = PopulationTest;

TEST_F(OwnSeat, EachKindHasItsSeat) {
  populate(60);
  world->step();
  Character& asker = person(0);
  const struct Case {
    int no;
    engine::SceneObject* desk;
  } cases[] = {{30, Main::studentChair.at(30).get()},
               {48, world->find("/School/ClassRoom/Teacher")},
               {52, world->find("/School/ClassRoom (4)/Teacher")},
               {54, world->find("/School/shopChair")},
               {55, asker.principalDesk.get()},
               {56, asker.nurse.get()},
               {100, nullptr},
               {-1, nullptr}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.no);
    EXPECT_EQ(asker.getMyDesk(k.no).get(), k.desk);
  }
  ASSERT_NE(asker.principalDesk.get(), nullptr);
  // A kind-1 person outside the class teachers' numbers falls to the chair list.
  person(30).type = kind::classTeacher;
  EXPECT_EQ(asker.getMyDesk(30).get(), Main::studentChair.at(30).get());
}

}  // namespace
}  // namespace test
