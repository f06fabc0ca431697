// The school's clocks: the one over the entrance and the six in the classrooms, their hands turned by
// the hour about the middle of the face.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/game/director/clock_fixture.h"

namespace test {
namespace {

using engine::Vec3;

class SchoolClocks : public ClockTest {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(ClockTest::makeWorld());
    main->bindSchoolClocks();
  }
  // Where the tip of a hand points, in its clock's own frame (twelve is +y, three is -x: the face looks
  // along the clock's +z), as a unit vector on the face.
  static Vec3 pointing(const engine::Ref<engine::SceneObject>& hand) {
    engine::SceneObject* drawn = hand->child("hand");
    const engine::Transform& clock = *hand->transform().parent();
    Vec3 tip = clock.inverseTransformPoint(drawn->transform().position()) - hand->transform().localPosition();
    tip.z = 0;
    return glm::normalize(tip);
  }
  static void expectAt(const Vec3& dir, float x, float y) {
    EXPECT_NEAR(dir.x, x, 2e-3f);
    EXPECT_NEAR(dir.y, y, 2e-3f);
  }
};

TEST_F(SchoolClocks, TheEntranceClockAndEveryClassroomClockAreBound) {
  ASSERT_TRUE(main->ClockLong);
  ASSERT_TRUE(main->ClockShort);
  EXPECT_EQ(main->ClockLong->transform().parent(), &world->find("/School/Clock")->transform());
  ASSERT_EQ(main->ClockLong2.size(), 6u);
  for (size_t k = 0; k < 6; ++k) {
    EXPECT_TRUE(main->ClockLong2[k]) << k;
    EXPECT_TRUE(main->ClockShort2[k]) << k;
  }
}

TEST_F(SchoolClocks, HandsSweepRoundTheFaceByTheHour) {
  // Where each hand points on the face: twelve (0, 1), three (-1, 0), six (0, -1), nine (1, 0).
  struct Case {
    int h, m;
    Vec3 shortHand, longHand;
  };
  const Case cases[] = {
      {12, 0, {0, 1, 0}, {0, 1, 0}},
      {3, 0, {-1, 0, 0}, {0, 1, 0}},
      {6, 0, {0, -1, 0}, {0, 1, 0}},
      {21, 0, {1, 0, 0}, {0, 1, 0}},
      {0, 15, {-0.131f, 0.991f, 0}, {-1, 0, 0}},
      {5, 30, {-0.259f, -0.966f, 0}, {0, -1, 0}},
      {8, 45, {0.991f, -0.131f, 0}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.h) + ":" + std::to_string(c.m));
    main->followTime(c.h, c.m);
    for (const auto* hand : {&main->ClockShort, &main->ClockShort2[0], &main->ClockShort2[5]})
      expectAt(pointing(*hand), c.shortHand.x, c.shortHand.y);
    for (const auto* hand : {&main->ClockLong, &main->ClockLong2[0], &main->ClockLong2[5]})
      expectAt(pointing(*hand), c.longHand.x, c.longHand.y);
  }
}

}  // namespace
}  // namespace test
