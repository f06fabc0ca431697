// The hinge-motor swingers: a key runs the motor's tween back, up and forward, a second press while
// it runs only says so, a held key keeps the forward swing waiting, and the tween's own timing.
#include "game/devtools/joint_swingers.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/scripted.h"
#include "engine/physics/joints.h"
#include "tests/game/devtools/demo_world.h"

namespace {

using engine::ScriptedInput;

struct Swingers : ::testing::Test {
  test::DemoWorld world{"swingers"};
  FlailJointVelocityController* flail = world.part<FlailJointVelocityController>("Flail");
  engine::HingeJoint& hinge = *flail->VelocityList[0].hJoin;

  // The motor's target velocity over the next frames.
  std::vector<float> velocities(int frames) {
    std::vector<float> out;
    for (int i = 0; i < frames; ++i) {
      world.step();
      out.push_back(hinge.motor().targetVelocity);
    }
    return out;
  }
};

constexpr float V = FlailJointVelocityController::kPeakVelocity;

TEST_F(Swingers, AKeyWindsBackReturnsAndSwingsForward) {
  world.step();
  const float force = hinge.motor().force;
  ScriptedInput::tap("a");
  const auto v = velocities(40);
  EXPECT_TRUE(engine::log::contains("Key Down 0"));
  // 0.3 s back to -V, 0.3 s up to 0, a jump to +V (its first frame already on the way down), 0.3 s
  // down to 0.
  const auto lowest = std::min_element(v.begin(), v.end());
  const auto top = std::max_element(v.begin(), v.end());
  EXPECT_FLOAT_EQ(*lowest, -V);
  EXPECT_GT(*top, V * 0.85f);
  EXPECT_FLOAT_EQ(*(top - 1), 0) << "it leaps from rest";
  EXPECT_LT(lowest, top);
  EXPECT_FLOAT_EQ(v.back(), 0);
  EXPECT_TRUE(engine::log::contains("Finished for key a"));
  EXPECT_FALSE(flail->VelocityList[0].isLocked);
  EXPECT_FLOAT_EQ(hinge.motor().force, force) << "only the target velocity changes";
  EXPECT_GT(std::abs(hinge.angle()), 1) << "the flail really swung";
}

TEST_F(Swingers, APressDuringASwingOnlySaysSo) {
  world.step();
  ScriptedInput::tap("a");
  world.step(6);
  ScriptedInput::tap("a");
  world.step(40);
  EXPECT_EQ(test::DemoWorld::logCount("Key Down 0"), 2);
  EXPECT_EQ(test::DemoWorld::logCount("Finished for key a"), 1);
}

TEST_F(Swingers, AHeldKeyKeepsTheForwardSwingWaitingUntilItIsLetGo) {
  world.step();
  ScriptedInput::press("s");
  const auto held = velocities(40);
  EXPECT_FLOAT_EQ(held.back(), 0) << "wound back and returned, then waiting";
  EXPECT_LT(*std::min_element(held.begin(), held.end()), -V + 1);
  EXPECT_LT(*std::max_element(held.begin(), held.end()), 1);
  EXPECT_FALSE(engine::log::contains("Finished for key s"));
  ScriptedInput::release("s");
  const auto released = velocities(40);
  // From 0 up to +V over the forward time (not at once), then down again.
  EXPECT_GT(released[0], 0);
  EXPECT_LT(released[0], V * 0.5f);
  EXPECT_FLOAT_EQ(*std::max_element(released.begin(), released.end()), V);
  EXPECT_TRUE(engine::log::contains("Finished for key s"));
}

TEST_F(Swingers, AHoldingEntryLetGoBeforeItsReturnEndsSwingsAtOnce) {
  world.step();
  ScriptedInput::tap("s");
  const auto v = velocities(40);
  const auto top = std::max_element(v.begin(), v.end());
  EXPECT_GT(*top, V * 0.85f);
  EXPECT_FLOAT_EQ(*(top - 1), 0) << "as an entry that never holds";
  EXPECT_TRUE(engine::log::contains("Finished for key s"));
}

TEST_F(Swingers, TheTweenEndsOnItsTargetAndCompletesAFrameLater) {
  world.step();
  struct Case {
    float time;
    std::vector<float> values;                                  // one a frame; completion the frame after the last
  } cases[] = {{0, {-1}}, {0.1f, {-0.33334f, -0.66668f, -1}}};  // frames of 0.033334 s
  for (const auto& c : cases) {
    std::vector<float> got;
    bool done = false;
    int doneAfter = -1;
    flail->value([&got](float x) { got.push_back(x); }, 0, -1, c.time, [&] { done = true; });
    for (int frame = 0; frame < 8 && !done; ++frame) {
      world.step();
      if (done) doneAfter = static_cast<int>(got.size());
    }
    ASSERT_EQ(got.size(), c.values.size()) << c.time;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.values[i], 1e-4f) << c.time << " " << i;
    EXPECT_EQ(doneAfter, static_cast<int>(got.size())) << "no value comes with the completion";
  }
}

TEST(ChainSwinger, TheChainRunsToItsOwnPeak) {
  test::DemoWorld world("swingers");
  auto* chain = world.part<ChainJointVelocityController>("Chain");
  world.step();
  ScriptedInput::tap("d");
  float lowest = 0;
  for (int i = 0; i < 20; ++i) {
    world.step();
    lowest = std::min(lowest, chain->VelocityList[0].hJoin->motor().targetVelocity);
  }
  EXPECT_FLOAT_EQ(lowest, -ChainJointVelocityController::kPeakVelocity);
  EXPECT_FLOAT_EQ(chain->peakVelocity(), 70000);
}

}  // namespace
