// The ski run and the walk to the lift: the pushes' bands, a whole run down the slope and back to the
// lift stop, a run over at once when its board starts low, one board per person, and the lift stop's
// balloon only outside the ski area.
#include "game/schedule/ski.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "game/director/main2.h"
#include "game/scene/templates/templates.h"
#include "tests/game/schedule/routine_world.h"

namespace {

using engine::Vec3;
using st = Character::st;

class SkiRun : public test::RoutineWorld {
 protected:
  void makeWorld() override { spots = world->find("/Main2")->getComponent<Main2>(); }
  void dropWorld() override {
    if (moved) spots->wayPoints[ski::kRunStart]->transform().setPosition(scene::kSkiStart);
    RoutineWorld::dropWorld();
  }

  Vec3 wayPoint(int n) const { return spots->wayPoints[n]->transform().position(); }
  // Moves the start of the runs (put back after the test).
  void startRunsAt(const Vec3& at) {
    spots->wayPoints[ski::kRunStart]->transform().setPosition(at);
    moved = true;
  }

  // On the slope's top, sent skiing; the walk to the start arrives at once.
  Character* skier(int no) {
    Character* c = person(no, kind::student, wayPoint(ski::kRunStart));
    giveAnimator(c);
    dispatch(c, st::ski);
    arrive(c);
    for (int f = 0; f < 5 && !c->skiBall; ++f) world->step();
    return c;
  }

  Main2* spots = nullptr;
  bool moved = false;
};

TEST_F(SkiRun, ThePushesBandsGoRightStraightOnAndLeft) {
  struct Case {
    int draw;
    Vec3 push;
  };
  const Vec3 right(2, 0, -3.5f), left(-2, 0, -3.5f), straight(0, 0, -4);
  for (const Case& k : {Case{0, right}, Case{3333, right}, Case{3334, left}, Case{6666, left}, Case{6667, straight},
                        Case{9999, straight}}) {
    EXPECT_EQ(ski::pushFor(k.draw), k.push) << k.draw;
  }
}

TEST_F(SkiRun, ARideDownTheSlopeEndsAtTheBottomAndGoesBackToTheLift) {
  Character* c = skier(5);
  ASSERT_TRUE(c->skiBall);
  ASSERT_EQ(c->transform().parent(), &c->skiBall->transform());
  EXPECT_TRUE(c->wait);
  EXPECT_EQ(balloon(c), "嗨！");
  EXPECT_EQ(c->transform().localPosition(), Vec3(0, -0.365f, 0));
  const auto* body = c->skiBall->getComponent<engine::RigidBody>();
  ASSERT_TRUE(body);
  world->step();
  EXPECT_LT(body->velocity().z, -0.5f) << "pushed down the slope";
  int frames = 0;
  for (; frames < 30 * 90 && c->state == st::ski; ++frames) {
    world->step();
    if (c->state == st::ski) {
      EXPECT_GE(c->skiBall->transform().position().y, ski::kBottomBelow - 0.2f);
    }
  }
  ASSERT_EQ(c->state, st::liftStop1) << "still riding at " << c->skiBall->transform().position().z;
  EXPECT_LT(c->skiBall->transform().position().y, ski::kBottomBelow);
  EXPECT_EQ(c->transform().parent(), nullptr);
  EXPECT_FALSE(c->wait);
  // Down at the slope's foot, between its rails.
  const Vec3 at = c->transform().position();
  EXPECT_LT(at.z, scene::kSkiSlopeFoot.z + 10);
  EXPECT_LT(std::abs(at.x - scene::kSkiSlopeFoot.x), scene::kSkiSlopeWidth / 2);
  EXPECT_GT(frames, 30 * 2) << "a run takes a while";
}

// Everybody's run starts at the same spot, and a skier may carry something down the slope that
// touches the board: no board is flung off the slope, and every run ends at the slope's foot.
TEST_F(SkiRun, SkiersStartingTogetherAndCarryingThingsAllRideDownTheSlope) {
  std::vector<Character*> skiers;
  for (int no : {5, 6, 7, 8}) {
    skiers.push_back(person(no, kind::student, wayPoint(ski::kRunStart)));
    giveAnimator(skiers.back());
    dispatch(skiers.back(), st::ski);
  }
  // A cake held low, down by the board.
  auto cake = engine::Templates::create("Cake");
  ASSERT_TRUE(cake);
  cake->getComponent<engine::RigidBody>()->setKinematic(true);
  cake->transform().setParent(&skiers[0]->transform(), false);
  cake->transform().setLocalPosition(Vec3(0, 0.2f, 0.2f));
  for (Character* c : skiers) arrive(c);
  for (int f = 0; f < 30 * 90; ++f) {
    world->step();
    for (Character* c : skiers)
      if (c->state == st::ski && c->skiBall) {
        const Vec3 board = c->skiBall->transform().position();
        ASSERT_LE(board.y, scene::kSkiStart.y + 0.5f) << c->no << " thrown up";
        ASSERT_LE(board.z, scene::kSkiStart.z + 1) << c->no << " thrown over the top";
      }
  }
  for (Character* c : skiers) {
    EXPECT_EQ(c->state, st::liftStop1) << c->no;
    const Vec3 at = c->transform().position();
    EXPECT_LT(at.z, scene::kSkiSlopeFoot.z + 10) << c->no;
    EXPECT_LT(std::abs(at.x - scene::kSkiSlopeFoot.x), scene::kSkiSlopeWidth / 2) << c->no;
  }
}

TEST_F(SkiRun, ABoardStartingLowEndsTheRunAtOnceWithItsCheer) {
  for (bool english : {false, true}) {
    SCOPED_TRACE(english);
    freshWorld();
    Main::English = english;
    // Beyond the ski area's line, so that the lift stop that follows says nothing over the cheer.
    startRunsAt(Vec3(-226, ski::kBottomBelow - 0.1f, 135));
    Character* c = skier(5);
    EXPECT_EQ(balloon(c), english ? "fun!" : "好开心！");
    EXPECT_EQ(c->state, st::liftStop1);
    EXPECT_EQ(c->transform().parent(), nullptr);
    EXPECT_FALSE(c->wait);
  }
}

TEST_F(SkiRun, APersonKeepsItsBoardFromRunToRun) {
  startRunsAt(Vec3(-226, 0, 135));
  Character* c = skier(5);
  const auto first = c->skiBall;
  ASSERT_TRUE(first);
  dispatch(c, st::ski);
  arrive(c);
  for (int f = 0; f < 5 && c->state == st::ski; ++f) world->step();
  EXPECT_EQ(c->state, st::liftStop1) << "the second run is over at once too";
  EXPECT_EQ(c->skiBall, first);
  EXPECT_TRUE(c->skiBall->name() == "SkiBall" || c->skiBall->name() == "SkiBall2") << c->skiBall->name();
}

TEST_F(SkiRun, TheLiftStopIsWalkedToWithABalloonOnlyFromOutsideTheSkiArea) {
  struct Case {
    float z;
    std::string said;
  };
  for (const Case& k : {Case{60, "快到家了"}, Case{130, "(empty)"}}) {
    SCOPED_TRACE(k.z);
    freshWorld();
    Character* c = person(5, kind::student, Vec3(-226, 0, k.z));
    c->showTalkText("");
    dispatch(c, st::liftStop1);
    const std::string said = balloon(c);
    EXPECT_EQ(said.empty() ? "(empty)" : said, k.said);
    EXPECT_EQ(c->speed, 5);
    EXPECT_LT(glm::distance(c->goalPos, wayPoint(ski::kLiftStop)), 3) << "the walk and the state's spreads";
    arrive(c);
    for (int f = 0; f < 5; ++f) world->step();
    EXPECT_EQ(c->state, st::liftStop1) << "waits there for the lift";
    EXPECT_FALSE(c->routine.running());
  }
}

}  // namespace
