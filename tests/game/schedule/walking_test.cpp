// The walks state routines yield: they end only when the person is there.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "game/scene/templates/person_controller.h"
#include "tests/game/schedule/schedule_world.h"

namespace {

using engine::Vec3;
using test::ScheduleWorld;

// The tests stand in for the path follower by setting isGoal (arrived) or isGoal2 (stuck) by hand;
// a walk reads the flag at a following step.
class Walking : public ScheduleWorld {};

const Vec3 kAhead = scene::kGate + Vec3(6, 0, 0);

TEST_F(Walking, GotoPosSnapsToTheTargetOnArrival) {
  Character* c = person(5);
  const auto walk = c->startRoutine(c->gotoPos(kAhead));
  // startRoutine runs the walk up to its first yield, so goalNo and isGoal can be checked before a
  // frame has passed.
  EXPECT_EQ(c->goalNo, -1);
  EXPECT_FALSE(c->isGoal);
  world->step();
  EXPECT_TRUE(walk.running());

  c->isGoal = true;  // the path follower reports arrival
  world->step();
  EXPECT_TRUE(walk.done());
  EXPECT_EQ(c->object().transform().position(), kAhead);
}

TEST_F(Walking, AStuckGotoPosPausesTwoRealSecondsAndPlansAgain) {
  Main::speed4 = 4;  // the pause is not shortened by the game speed
  Character* c = person(5);
  const auto walk = c->startRoutine(c->gotoPos(kAhead));
  c->isGoal2 = true;
  world->step();
  EXPECT_TRUE(c->wait);
  // Two seconds are 60 frames: after 1 + 58 = 59 the pause holds, after 61 it is over. Scaled by
  // the speed of 4 it would have ended after 15.
  world->step(58);
  EXPECT_TRUE(c->wait);
  EXPECT_TRUE(c->isGoal2);
  world->step(2);
  EXPECT_FALSE(c->wait);
  EXPECT_FALSE(c->isGoal2);
  EXPECT_TRUE(walk.running());
}

TEST_F(Walking, GotoPosBiasEndsBesideTheTargetAtItsHeight) {
  Character* c = person(5);
  // The raised target shows that the spread is sideways: y must match the target's, while the
  // whole distance may be anything below 2.
  const Vec3 target = kAhead + Vec3(0, 0.4f, 0);
  const auto walk = c->startRoutine(c->gotoPosBias(target));
  c->isGoal = true;
  world->step(2);
  ASSERT_TRUE(walk.done());
  const Vec3 end = c->object().transform().position();
  EXPECT_FLOAT_EQ(end.y, target.y);
  EXPECT_LT(glm::distance(end, target), 2.0f);
}

TEST_F(Walking, MoveTakesThePoseOfItsTargetAtArrival) {
  Character* c = person(5);
  auto spot = world->scene.create("spot");
  spot->transform().setPosition(kAhead);
  const auto walk = c->startRoutine(c->move(spot));
  world->step();
  const Vec3 moved = kAhead + Vec3(1, 0, 2);
  const engine::Quat turned = engine::euler(Vec3(0, 90, 0));
  // The place is moved while the walk runs, so a pose copied at the start would fail the checks
  // below.
  spot->transform().setPositionAndRotation(moved, turned);
  c->isGoal = true;
  world->step();
  EXPECT_TRUE(walk.done());
  EXPECT_EQ(c->object().transform().position(), moved);
  // q and -q are the same rotation, hence the absolute value.
  EXPECT_GT(std::abs(glm::dot(c->object().transform().rotation(), turned)), 0.9999f);
  engine::destroy(spot.get());
}

TEST_F(Walking, MoveStandsThePersonUpAndReplansAtOnceWhenStuck) {
  Character* c = person(5);
  if (!c->anim) {  // the bare template has no body; the body's controller is enough here
    c->anim = c->object().addComponent<engine::Animator>();
    c->anim->setController(scene::personController());
  }
  c->isCrouch = c->isSitdown = true;
  c->anim->setBool("SitDown", true);
  c->anim->setBool("Crouch", true);
  const auto walk = c->startRoutine(c->move(kAhead, engine::Quat{1, 0, 0, 0}));
  EXPECT_FALSE(c->isCrouch);
  EXPECT_FALSE(c->isSitdown);
  EXPECT_FALSE(c->anim->getBool("SitDown"));
  EXPECT_FALSE(c->anim->getBool("Crouch"));

  // Unlike gotoPos, a stuck move clears the flag within one step and does not pause.
  c->isGoal2 = true;
  world->step();
  EXPECT_FALSE(c->isGoal2);
  EXPECT_FALSE(c->wait);
  EXPECT_TRUE(walk.running());
}

TEST_F(Walking, GotoPosLeavesASeatedPoseAlone) {
  Character* c = person(5);
  c->isSitdown = true;
  c->startRoutine(c->gotoPos(kAhead));
  EXPECT_TRUE(c->isSitdown);
}

TEST_F(Walking, MoveToAMissingPlaceEndsWithALogLine) {
  Character* c = person(5);
  const auto walk = c->startRoutine(c->move(Character::ObjectRef{}));
  // An empty reference ends the routine inside startRoutine, before a frame has passed.
  EXPECT_TRUE(walk.done());
  EXPECT_TRUE(engine::log::contains("#5 was sent to walk to a place that is not there"));
}

}  // namespace
