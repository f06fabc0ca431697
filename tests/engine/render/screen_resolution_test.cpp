// Changing the screen's size: a window takes it; with no window it is logged and skipped.
#include "engine/render/screen_resolution.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/window.h"

namespace {

TEST(ScreenResolution, WithNoWindowTheChangeIsLoggedAndSkipped) {
  engine::log::setQuiet(true);
  engine::log::clear();
  EXPECT_FALSE(engine::render::setResolution(800, 450, true));
  EXPECT_TRUE(engine::log::contains("the resolution change to 800x450 is skipped"));
  EXPECT_EQ(engine::render::screenWidth(), 1280);
  EXPECT_EQ(engine::render::screenHeight(), 720);
}

TEST(ScreenResolution, AWindowTakesTheSizeAskedFor) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::log::setQuiet(true);
  engine::render::Window window;
  if (!window.open({320, 240, "resolution test", false})) GTEST_SKIP() << "no window can be made here";
  EXPECT_TRUE(engine::render::setResolution(200, 150, false));
  EXPECT_EQ(engine::render::screenWidth(), 200);
  EXPECT_EQ(engine::render::screenHeight(), 150);
  EXPECT_FALSE(engine::render::setResolution(0, 150, false));
}

}  // namespace
