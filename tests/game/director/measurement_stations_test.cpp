// The measurement's stations are shared director state that a scene load must not carry over: a girl
// of the last run holding one would keep the next run's queue waiting.
#include <gtest/gtest.h>

#include "tests/game/director/director_fixture.h"

namespace {

using test::DirectorTest;

TEST_F(DirectorTest, TheMeasurementStationsStartClosedAtEveryLoad) {
  Main::mesure1 = 7;
  Main::mesure2 = -1;
  start();
  EXPECT_EQ(Main::mesure1, -2);
  EXPECT_EQ(Main::mesure2, -2);
}

}  // namespace
