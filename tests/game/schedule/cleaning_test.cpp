// Cleaning time: students sweep round their own desks with a deck brush; nobody else cleans.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "tests/game/schedule/routine_world.h"

namespace {

using test::RoutineWorld;
using st = Character::st;

// Follows one student through cleaning time: the walk to its own desk, the brush taken there, and
// sweeps at spots around the desk until another state is dispatched. studentAtDesk() gives the
// animator and the seat before dispatching, since the routine heads for that seat at once. Stuck
// walks are imitated by raising isGoal2 while the speed is 0, and the tests then time how long the
// student waits before it plans again.
class Cleaning : public RoutineWorld {
 protected:
  Character* studentAtDesk(int no) {
    Character* c = person(no);
    giveAnimator(c);
    giveSeat(c);
    dispatch(c, st::cleanSchool);
    return c;
  }
  static engine::Vec3 deskOf(Character* c) { return Main::studentChair[c->no]->transform().position(); }
};

TEST_F(Cleaning, OnlyStudentsCleanEverybodyElseHasFreeTimeAtOnce) {
  for (int type : {kind::classTeacher, kind::clerk, kind::principal, kind::nurse, kind::lecturer}) {
    freshWorld();
    Character* c = person(people::firstClassTeacher, type);
    dispatch(c, st::cleanSchool);
    EXPECT_EQ(c->state, st::freetime) << "kind " << type;
    EXPECT_FALSE(c->tempItem) << "kind " << type;
  }
}

TEST_F(Cleaning, AStudentWalksToItsDeskTakesTheBrushAndSweepsAroundIt) {
  Character* c = studentAtDesk(5);
  EXPECT_EQ(balloon(c), "打扫");
  EXPECT_EQ(c->goal.get(), Main::studentChair[5].get()) << (c->goal ? c->goal->name() : "none");
  EXPECT_FALSE(c->tempItem) << "the brush comes at the desk";

  arrive(c);
  world->step();
  ASSERT_TRUE(c->tempItem);
  EXPECT_EQ(c->tempItem->name(), "deckbrush");
  EXPECT_EQ(c->tempItem->root(), c->object().root()) << "in the hand";
  EXPECT_FALSE(c->goal);
  // The desk is no longer the goal object; the student now heads for a bare position. The limit
  // leaves half a metre beyond the 2 m radius.
  EXPECT_LE(glm::distance(c->goalPos, deskOf(c)), 2.5f) << "a spot within 2 m of the desk";
  EXPECT_GE(c->speed, 0.3f);
  EXPECT_LE(c->speed, 1.0f);
  EXPECT_EQ(c->state, st::cleanSchool);

  arrive(c);
  world->step();
  EXPECT_TRUE(c->anim->getBool("Sanity")) << "sweeps at the spot";

  // Club time switches it: the sweeping ends and the brush goes.
  const auto brush = c->tempItem;
  dispatch(c, st::freetime);
  world->step();
  EXPECT_FALSE(c->anim->getBool("Sanity"));
  // This handle was copied before the switch, so its turning empty shows that the brush itself was
  // destroyed and not merely let go.
  EXPECT_FALSE(brush);
}

TEST_F(Cleaning, AStuckWalkToTheDeskIsTriedAgainAfterAPause) {
  Main::speed4 = 2;
  Character* c = studentAtDesk(5);
  c->speed = 0;  // held where it got stuck
  // The pause is 3 / 2 + 1 = 2.5 seconds, so it is still running at 2.3 and over at 2.7. The
  // second round shows that the retry repeats.
  for (int attempt = 0; attempt < 2; ++attempt) {
    c->isGoal = false;
    c->isGoal2 = true;
    seconds(2.3f);  // 3 s / game speed 2 + 1 s
    EXPECT_TRUE(c->isGoal2) << "still waiting, attempt " << attempt;
    seconds(0.4f);
    EXPECT_FALSE(c->isGoal2) << "planned again, attempt " << attempt;
    EXPECT_EQ(c->goal, Main::studentChair[5]);
    EXPECT_FALSE(c->tempItem);
  }
}

TEST_F(Cleaning, AStuckSweepSweepsWhereItIsThenTriesTheSameSpotAgain) {
  Character* c = studentAtDesk(5);
  arrive(c);
  world->step();
  const engine::Vec3 spot = c->goalPos;
  c->speed = 0;  // held where it got stuck
  c->isGoal = false;
  c->isGoal2 = true;
  world->step();
  EXPECT_TRUE(c->anim->getBool("Sanity"));
  // The sweep lasts 3 to 5 seconds: at 2.9 it must still be going, and at 2.9 + 2.2 = 5.1 even the
  // longest one has ended.
  seconds(2.9f);
  EXPECT_TRUE(c->anim->getBool("Sanity")) << "sweeps 3 to 5 s where it is";
  seconds(2.2f);
  EXPECT_FALSE(c->anim->getBool("Sanity"));
  EXPECT_FALSE(c->isGoal2);
  EXPECT_LT(glm::distance(c->goalPos, spot), 0.05f) << "the same spot, not a new one";
}

}  // namespace
