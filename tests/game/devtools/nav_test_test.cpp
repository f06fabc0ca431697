// The path test puts its markers on the path's first corners and draws the path above them; the
// spawn test makes its object somewhere in its box and removes it five seconds on.
#include "game/devtools/nav_test.h"

#include <gtest/gtest.h>

#include "engine/input/scripted.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/line_renderer.h"
#include "tests/game/devtools/demo_world.h"

namespace {

using engine::ScriptedInput;
using engine::Vec3;

struct NavTest : ::testing::Test {
  test::DemoWorld world{"navtest"};
  navtest* nav = world.part<navtest>("NavTest");
  // Markers are named from NAV1 while corners count from 0, so marker(i + 1) goes with corners[i].
  Vec3 marker(int i) const { return world.find("NAV" + std::to_string(i))->transform().position(); }
};

TEST_F(NavTest, PadAPlacesTheThreeMarkersOnThePathAroundTheWall) {
  world.step();
  // With updatePosition off the agent serves only to find the path and does not carry its object
  // along, which is why the start position is compared exactly below.
  EXPECT_FALSE(nav->agent->updatePosition);
  const Vec3 start = world.find("NavTest")->transform().position();
  ScriptedInput::tap("joystick button 0");
  world.step(2);
  // This has to stop the test on failure, since the loop below reads corners[0] to corners[2].
  ASSERT_GE(nav->length, 3) << "the wall stands in the way";
  EXPECT_EQ(nav->length, static_cast<int>(nav->path.corners.size()));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(marker(i + 1), nav->path.corners[i]) << i;
  // The path ends near the goal and not exactly on it, so only closeness is asked for.
  EXPECT_LT(engine::distance(nav->path.corners.back(), world.find("GOAL")->transform().position()), 0.6f);
  EXPECT_EQ(world.find("NavTest")->transform().position(), start) << "the agent moves nothing";

  const auto& line = nav->LR->positions();
  ASSERT_EQ(line.size(), nav->path.corners.size());
  for (size_t i = 0; i < line.size(); ++i) EXPECT_EQ(line[i], nav->path.corners[i] + Vec3(0, 0.5f, 0));
  EXPECT_FLOAT_EQ(nav->LR->width(), 0.1f);
  EXPECT_EQ(nav->LR->colour(), engine::Vec4(1, 0, 0, 1)) << "red at the start";
  EXPECT_EQ(nav->LR->endColour(), engine::Vec4(0, 0, 1, 1)) << "blue at the end";
}

TEST_F(NavTest, APathOfTwoCornersMovesOnlyTheFirstTwoMarkers) {
  world.step();
  // With nothing between start and goal the path is one straight piece, which has two corners. The
  // third marker then has no corner to go to and must keep the place recorded below, rather than
  // jump to the origin or read past the end.
  world.find("GOAL")->transform().setPosition(Vec3(8, 0, -8));  // in plain sight
  const Vec3 third = marker(3);
  ScriptedInput::tap("joystick button 0");
  world.step(2);
  ASSERT_EQ(nav->length, 2);
  EXPECT_EQ(marker(1), nav->path.corners[0]);
  EXPECT_EQ(marker(2), nav->path.corners[1]);
  EXPECT_EQ(marker(3), third);
}

TEST(SpawnBoxTest, SpaceMakesTheObjectInItsBoxForFiveSeconds) {
  test::DemoWorld world("navtest");
  world.step();
  ScriptedInput::tap("space");
  world.step(2);
  engine::SceneObject* box = world.find("SpawnBox(Clone)");
  ASSERT_NE(box, nullptr);
  const Vec3 at = box->transform().position();
  // The limits below are those of whole numbers drawn with the upper end left out: x from -20 up
  // to but not including 20 gives -20 to 19, and likewise y gives -15 to 14 and z gives 0 to 29.
  EXPECT_EQ(at, glm::round(at)) << "whole metres";
  EXPECT_GE(at.x, -20);
  EXPECT_LE(at.x, 19);
  EXPECT_GE(at.y, -15);
  EXPECT_LE(at.y, 14);
  EXPECT_GE(at.z, 0);
  EXPECT_LE(at.z, 29);
  // 150 frames since the tap are about five seconds, but the object was made during them and so is
  // not yet five seconds old. Three more frames take it past its time.
  world.step(148);
  EXPECT_NE(world.find("SpawnBox(Clone)"), nullptr);
  world.step(3);
  EXPECT_EQ(world.find("SpawnBox(Clone)"), nullptr);
}

}  // namespace
