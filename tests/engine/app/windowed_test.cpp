// The windowed runner through SDL's offscreen driver: how long the frames it steps are.
#include "engine/app/windowed.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/render/window.h"
#include "engine/scene/behaviour.h"
#include "tests/support/engine_world.h"

namespace {

// Records every frame's length and takes its time over each, as a slow picture does.
struct SlowFrames : engine::Behaviour {
  std::vector<int64_t> lengths;
  void onFrame() override {
    lengths.push_back(engine::Time::frameMicros());
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
  }
};

TEST(WindowedRun, GivenDtEveryFrameTakesItWhateverTheWallTime) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  {
    engine::render::Window probe;
    if (!probe.open({64, 64, "probe", false})) GTEST_SKIP() << "no OpenGL context can be made here";
  }
  test::EngineWorld world;
  auto* frames = world.scene.create("Clock")->addComponent<SlowFrames>();
  const engine::Options options = engine::parseOptions({"--frames", "4", "--dt", "0.001"});
  ASSERT_TRUE(options.error.empty());
  EXPECT_EQ(engine::runWindowed(world.app, options), 0);
  EXPECT_EQ(frames->lengths, std::vector<int64_t>(4, 1000));
  EXPECT_EQ(engine::Time::nowMicros(), 4000);
}

}  // namespace
