// A captive in the basement pleads, wanders a few steps at a time and sits now and then.
#include <gtest/gtest.h>

#include "tests/game/danger/crime_world.h"

namespace test {
namespace {

using st = Character::st;
using BasementCaptive = CrimeWorld;

TEST_F(BasementCaptive, TheCaptivePleadsAndWandersSlowly) {
  Main::English = true;
  Character& c = at(kind::student, 0, 0);
  // Starts seated, so the later check proves that newGoal() makes the captive stand up.
  c.isSitdown = true;
  c.state = st::basement;
  c.newGoal();
  EXPECT_EQ(balloon(c), "help me");
  EXPECT_FALSE(c.isSitdown);
  EXPECT_GE(c.speed, 0.4f);
  EXPECT_LE(c.speed, 1.3f);
  EXPECT_EQ(c.goalNo, -1);
  EXPECT_FALSE(c.goal);
  // 2 * sqrt(3), about 3.46, is the farthest corner when each axis moves by up to 2; the 0.5 is
  // slack.
  EXPECT_LE(engine::distance(c.goalPos, c.transform().position()), 2 * std::sqrt(3.f) + 0.5f);
  EXPECT_FALSE(c.isGoal || c.isGoal2);
}

TEST_F(BasementCaptive, ItGoesOnWanderingAndSittingAtGameSpeed) {
  Main::speed4 = 7;
  Character& c = at(kind::hairdresser, 0, 0);  // the timetable never calls her away
  c.state = st::basement;
  c.newGoal();
  int walks = 0, sits = 0;
  engine::Vec3 lastGoal = c.goalPos;
  bool wasSitting = false;
  for (int i = 0; i < 120 * 30; ++i) {
    world->step();
    // A walk is counted when the goal position changes, and a sit only on the frame it begins, so
    // a long rest counts once.
    if (c.goalPos != lastGoal) ++walks;
    if (c.isSitdown && !wasSitting) ++sits;
    lastGoal = c.goalPos;
    wasSitting = c.isSitdown;
  }
  EXPECT_EQ(c.state, st::basement);
  EXPECT_GE(walks, 5);
  EXPECT_GE(sits, 1);
  EXPECT_LT(sits, walks);
}

TEST_F(BasementCaptive, ThePlayerPleadsOnceAndPlaysOn) {
  me->state = st::basement;
  // The routine is handed over directly here, where the tests above let newGoal() start it.
  me->startRoutine(me->stateBasement());
  EXPECT_EQ(balloon(*me), "");
  EXPECT_FALSE(me->isGoal2);
}

}  // namespace
}  // namespace test
