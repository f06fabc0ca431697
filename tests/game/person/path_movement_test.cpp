/*
 * Tests the two halves of walking: calcPath(), which plans the corners, and followPath(), which
 * moves the person along them by one frame's step per call. They share path, index, NextPos and
 * goalPos on the walker. The PathMovement tests write the corners by hand and so check the
 * stepping without any planning, while the NavigationPaths tests start from the same walker and
 * call calcPath(). In the results isGoal means the goal itself was reached, and isGoal2 that the
 * walk ended short of it.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "game/vocab/vehicles.h"
#include "tests/game/director/population_fixture.h"

namespace test {
namespace {

// One walker on open ground with a goal far ahead and no path yet; its frame step held off.
class PathMovement : public PopulationTest {
 protected:
  // Sets the fields the two methods work with to known values, so that a test only has to change
  // what it is about.
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PopulationTest::makeWorld());
    populate(4);
    world->step();
    ground = world->find("/WayPoint/way")->transform().position();
    w = &person(3);
    w->transform().setPosition(ground);
    w->transform().setRotation(engine::kIdentity);
    w->state = Character::st::freetime;
    w->isGoal = w->isGoal2 = w->wait = w->isCommunicate = w->isMobile = w->isBus = false;
    w->speed = 1;
    w->timer = 100;
    w->goal = {};
    w->goalNo = -1;
    w->goalBias = engine::Vec3(0);
    // Fifty metres ahead, so that no test arrives by accident; tests about arrival move the goal
    // close.
    w->goalPos = ground + engine::Vec3(0, 0, 50);
    w->path.clear();
    // Corner 0 is where the walk starts, so the first one to head for is 1.
    w->index = 1;
    w->_stateInfo = "idle";
    w->_transitionInfo.clear();
    w->anim->setEnabled(true);
  }
  engine::Vec3 at() const { return w->transform().position(); }
  // The distance one followPath() call covers on open ground: frame time times the walker's own
  // speed and both game speed factors.
  float step() const { return engine::Time::frameTime() * w->speed * Main::speed2 * Main::speed4; }

  engine::Vec3 ground;
  Character* w = nullptr;
};

TEST_F(PathMovement, WalksOneStepTowardTheCornerFacingIt) {
  w->path = {ground, ground + engine::Vec3(10, 0, 0)};
  Main::speed2 = 2;
  w->followPath();
  // The factor is static and shared by everyone, so it goes back to 1 as soon as the step is
  // taken; the checks below use the 2 directly.
  Main::speed2 = 1;
  EXPECT_NEAR(at().x - ground.x, 2 * engine::Time::frameTime(), 1e-4);
  EXPECT_NEAR(w->transform().forward().x, 1, 1e-4);
  EXPECT_FLOAT_EQ(w->anim->getFloat("speed"), 2);
}

TEST_F(PathMovement, ArrivalIgnoresHeightDifferencesBelowOneAndAHalfMetres) {
  // Within 0.35 m across and 1 m down the walker counts as arrived and is put exactly on the goal,
  // height included. With 2 m down, in the second half, the same distance across is no arrival.
  w->goalPos = ground + engine::Vec3(0.35f, -1, 0);
  w->followPath();
  EXPECT_TRUE(w->isGoal);
  EXPECT_EQ(at(), w->goalPos);

  w->isGoal = false;
  // Arrival moved the walker onto the goal, so it has to go back to the start before the second
  // case.
  w->transform().setPosition(ground);
  w->goalPos = ground + engine::Vec3(0.35f, -2, 0);
  w->followPath();
  EXPECT_FALSE(w->isGoal);
  EXPECT_TRUE(w->isGoal2);  // no path: the walk ends short
}

TEST_F(PathMovement, ReachingTheLastCornerShortOfTheGoalEndsTheWalk) {
  // The last corner is 0.2 m away, close enough to be caught, while the goal is still 50 m ahead.
  // The walker is set on the corner, its animation speed drops to 0 and the walk ends short.
  w->path = {ground - engine::Vec3(0, 0, 3), ground + engine::Vec3(0.2f, 0, 0)};
  w->followPath();
  EXPECT_TRUE(w->isGoal2);
  EXPECT_FALSE(w->isGoal);
  EXPECT_EQ(at(), w->path[1]);
  EXPECT_FLOAT_EQ(w->anim->getFloat("speed"), 0);
}

TEST_F(PathMovement, ACornerReachedAdvancesToTheNext) {
  // Corner 1 is only 0.1 m away, so one call takes it and makes corner 2 the next target, with
  // NextPos kept equal to the corner at index.
  w->path = {ground, ground + engine::Vec3(0.1f, 0, 0), ground + engine::Vec3(5, 0, 0)};
  w->followPath();
  EXPECT_EQ(w->index, 2);
  EXPECT_EQ(w->NextPos, w->path[2]);
  EXPECT_FALSE(w->isGoal2);
}

// At the highest game speed a step is longer than the corner's catch radius: the walker stops on the
// corner and goes on from there instead of swinging past it.
TEST_F(PathMovement, AStepLongerThanTheWayToTheCornerEndsOnTheCorner) {
  const engine::Vec3 corner = ground + engine::Vec3(1, 0, 0);
  w->path = {ground, corner, ground + engine::Vec3(1, 0, 10)};
  // Solves the step formula for the speed that gives 2 m. The corner is 1 m away, so a full step
  // would overshoot it by as much again.
  w->speed = 2 / (engine::Time::frameTime() * Main::speed2 * Main::speed4);  // a 2 m step
  w->followPath();
  EXPECT_NEAR(glm::distance(at(), corner), 0, 1e-4);
  // The first call only lands on the corner; it takes this second one to notice the arrival and
  // move on to corner 2.
  w->followPath();
  EXPECT_EQ(w->index, 2);
}

TEST_F(PathMovement, ASeatedPersonWaitsForTheAnimation) {
  w->path = {ground, ground + engine::Vec3(10, 0, 0)};
  for (const char* s : {"SitDown", "Greet", "damage"}) {
    w->_stateInfo = s;
    w->followPath();
    EXPECT_EQ(at(), ground) << s;
  }
  w->_stateInfo = "idle";
  // The state alone is not enough: while the transition out of the seat is still playing, the
  // walker has to stay put as well.
  w->_transitionInfo = "SitDown -> Walk";
  w->followPath();
  EXPECT_EQ(at(), ground);
}

// Far from the camera the level of detail keeps the animator off, so no stand-up can play: a seated
// walker gets up and walks at once instead of sitting on for good.
TEST_F(PathMovement, AFarSeatedWalkerGetsUpAndWalks) {
  w->path = {ground, ground + engine::Vec3(10, 0, 0)};
  for (const char* seat : {"SitDown", "SitDown2"}) {
    // The pass for the first seat walked a step, so the next one starts from the same spot again.
    w->transform().setPosition(ground);
    w->anim->setBool(seat, true);
    w->anim->setEnabled(false);
    w->followPath();
    w->anim->setEnabled(true);
    EXPECT_FALSE(w->anim->getBool(seat)) << seat;
    EXPECT_GT(at().x, ground.x) << seat << ": a step along the path";
  }
}

TEST_F(PathMovement, AChaserRunsStraightAtAPlayerOnTheGroundButNotAtAJumpingOne) {
  Character& p = person(people::player);
  w->state = Character::st::gotoCapture;
  w->goalNo = 2;
  w->goal = Main::ch[people::player];
  // Near enough for a direct run. There is no path, so while the player jumps the walk ends short;
  // once the player is on the ground, the chaser covers one full step towards it without any
  // corners.
  p.transform().setPosition(ground + engine::Vec3(0, 0, 1.8f));
  p.isJump = true;
  w->followPath();
  EXPECT_TRUE(w->isGoal2);  // to the path, and there is none
  EXPECT_EQ(at(), ground);

  w->isGoal2 = false;
  p.isJump = false;
  w->followPath();
  EXPECT_NEAR(at().z - ground.z, step(), 1e-4);
  p.isJump = false;
}

TEST_F(PathMovement, OnADeckTheWalkerStaysInsideItsRangesAtFloorHeight) {
  w->isBus = true;
  w->rideRangeX = 1;
  w->rideRangeZ = 2;
  w->rideFloorY = 0.3f;
  // Starts a centimetre inside the edge and far above the floor, with the goal well beyond the
  // range. Ten unchecked steps would carry it over the edge; instead x stays within 1, y becomes
  // the floor height, and stopping at the edge does not count as reaching the goal.
  w->transform().setPosition(engine::Vec3(0.99f, 5, 0));
  w->goalPos = engine::Vec3(30, 0, 0);
  for (int i = 0; i < 10; ++i) w->followPath();
  EXPECT_LE(w->transform().localPosition().x, 1);
  EXPECT_FLOAT_EQ(w->transform().localPosition().y, 0.3f);
  EXPECT_FALSE(w->isGoal);
}

TEST_F(PathMovement, NothingMovesAWaitingOrArrivedPerson) {
  w->path = {ground, ground + engine::Vec3(10, 0, 0)};
  w->wait = true;
  w->followPath();
  // Cleared so that the second call is held back by the arrival flag alone.
  w->wait = false;
  w->isGoal = true;
  w->followPath();
  EXPECT_EQ(at(), ground);
}

// Planning.
class NavigationPaths : public PathMovement {};

TEST_F(NavigationPaths, APlannedWalkLeavesTheAgentOffAndStartsAtCornerOne) {
  w->goalPos = ground + engine::Vec3(0, 0, 4);
  w->calcPath();
  // At least a start and one corner are needed before path[1] can be read below.
  ASSERT_GE(w->length, 2);
  EXPECT_EQ(w->index, 1);
  EXPECT_EQ(w->length, static_cast<int>(w->path.size()));
  EXPECT_EQ(w->NextPos, w->path[1]);
  EXPECT_FALSE(w->agent->enabled());
}

// Without a goal object or number the offset is added to goalPos itself, so planning again shifts
// the goal again: 0.8 twice gives 1.6.
TEST_F(NavigationPaths, ASpreadOffsetWithNoGoalObjectAddsUpCallByCall) {
  w->goalPos = ground + engine::Vec3(0, 0, 4);
  w->goalBias = engine::Vec3(0.8f, 0, 0);
  w->calcPath();
  w->calcPath();
  EXPECT_NEAR(w->goalPos.x - ground.x, 1.6f, 0.05f);
}

// Thrown off the walkable ground, a walker is set back on it (the nearest, or its goal when none is
// near) and its walk is planned from there; on the ground, or riding, it stays where it is.
TEST_F(NavigationPaths, AWalkerOffTheWalkableGroundIsSetBackOnIt) {
  struct Case {
    const char* where;
    engine::Vec3 at;
    bool setBack, atGoal;
  };
  const engine::Vec3 goal = ground + engine::Vec3(0, 0, 4);
  for (const Case& k : {Case{"on the ground", ground, false, false},
                        Case{"in the air beyond the world's edge", engine::Vec3(-250, 20, 40), true, false},
                        Case{"far below the world", engine::Vec3(-480, -260, -380), true, true}}) {
    SCOPED_TRACE(k.where);
    // Emptied for each case, so that the message looked for below must come from this case's own
    // call.
    engine::log::clear();
    w->transform().setPosition(k.at);
    w->goalPos = goal;
    w->calcPath();
    const engine::Vec3 now = w->transform().position();
    if (!k.setBack) {
      EXPECT_EQ(now, k.at);
      continue;
    }
    // Wherever the walker ended up, there must be walkable ground within half a metre.
    engine::NavHit hit;
    EXPECT_TRUE(engine::NavMesh::samplePosition(now, 0.5f, engine::kNavAllAreas, hit)) << now.x << " " << now.z;
    if (k.atGoal) EXPECT_LT(engine::distance(now, goal), 0.5f);
    else
      EXPECT_LT(engine::distance(now, k.at), 40);
    // Set back on its goal, the walker has nowhere left to go and a single point will do; set back
    // elsewhere, the path needs a start and at least one corner.
    EXPECT_GE(w->length, k.atGoal ? 1 : 2) << "planned from where it was set back";
    EXPECT_TRUE(engine::log::contains("was off the walkable ground"));
  }
  // The same spot that had the walker set back above; riding is the only difference.
  w->transform().setPosition(engine::Vec3(-250, 20, 40));
  w->isMobile = true;
  w->calcPath();
  EXPECT_EQ(w->transform().position(), engine::Vec3(-250, 20, 40)) << "a driver stays in its vehicle";
}

TEST_F(NavigationPaths, TheHelicopterPilotPlansNothing) {
  w->isMobile = true;
  w->mobileNo = vehicle::helicopter;
  w->goalPos = engine::Vec3(1, 2, 3);
  // Any value but the usual 1 would do: it shows that the call returns without touching the index,
  // the goal or the path.
  w->index = 7;
  w->calcPath();
  EXPECT_EQ(w->goalPos, engine::Vec3(1, 2, 3));
  EXPECT_EQ(w->index, 7);
  EXPECT_TRUE(w->path.empty());
}

TEST_F(NavigationPaths, OnADeckTheGoalIsClampedAndOnlyAClampSetsTheFloorHeight) {
  w->isBus = true;
  w->rideRangeX = 1;
  w->rideRangeZ = 1;
  w->rideFloorY = 0.2f;
  // Only the number is given; the call has to look up the goal object from it.
  w->goalNo = 2;
  w->goalBias = engine::Vec3(0.5f, 0, 0);
  // At x 5 the player is outside the range of 1, so the goal is pulled in to 1 and takes the floor
  // height of 0.2. The offset of 0.5 is dropped.
  Main::ch[people::player]->transform().setPosition(engine::Vec3(5, 0.9f, 0));
  w->calcPath();
  EXPECT_EQ(w->goal.get(), Main::ch[people::player].get());
  EXPECT_EQ(w->goalPos, engine::Vec3(1, 0.2f, 0));
  EXPECT_EQ(w->goalBias, engine::Vec3(0));

  w->goal = {};
  // Inside the range nothing is clamped, and the goal keeps the player's own height of 0.9 instead
  // of the floor's.
  Main::ch[people::player]->transform().setPosition(engine::Vec3(0.5f, 0.9f, 0));
  w->calcPath();
  EXPECT_EQ(w->goalPos, engine::Vec3(0.5f, 0.9f, 0));
}

}  // namespace
}  // namespace test
