// The fixed physics step a scene may set: the frame loop steps at that length, odd lengths are refused.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/support/engine_world.h"

namespace {

// Counts its own physics steps, so a test can compare them with the frames it ran.
struct StepCounter : engine::Behaviour {
  int steps = 0;
  void onPhysicsStep() override { ++steps; }
};

TEST(PhysicsStepTest, TheFrameLoopStepsAtTheLengthSet) {
  test::EngineWorld world;
  auto* counter = world.scene.create("counter")->addComponent<StepCounter>();
  engine::Time::setPhysicsStep(0.03f);
  EXPECT_FLOAT_EQ(engine::Time::physicsStep(), 0.03f);
  // The frame is as long as the step, 30,000 microseconds, so 20 frames hold exactly 20 steps.
  world.frameMicros = 30000;
  world.step(20);
  EXPECT_EQ(counter->steps, 20);
  engine::Time::reset();
  EXPECT_EQ(engine::Time::physicsStepMicros(), engine::Time::kPhysicsStepMicros);
}

TEST(PhysicsStepTest, AStepOutsideAMillisecondToASecondIsRefused) {
  test::EngineWorld world;
  // Zero, negative, a tenth of a millisecond and two seconds: both sides of the range are tried.
  for (float bad : {0.0f, -0.02f, 0.0001f, 2.0f}) {
    // Emptied for each value, so the refusal found below belongs to this one.
    engine::log::clear();
    engine::Time::setPhysicsStep(bad);
    EXPECT_EQ(engine::Time::physicsStepMicros(), engine::Time::kPhysicsStepMicros) << bad;
    EXPECT_TRUE(engine::log::contains("is refused")) << bad;
  }
}

}  // namespace
