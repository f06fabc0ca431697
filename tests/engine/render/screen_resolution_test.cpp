// Changing the screen's size: a window takes it in the mode it is in; with no window the request is
// only recorded.
#include "engine/render/screen_resolution.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/window.h"

namespace {

using engine::render::ResolutionRequest;

class ScreenResolution : public ::testing::Test {
 protected:
  // The last request is kept outside the fixture, so it is forgotten before each test. Otherwise
  // the first check for no request would depend on the order in which tests run.
  void SetUp() override {
    engine::log::setQuiet(true);
    engine::log::clear();
    engine::render::forgetResolutionRequest();
  }
};

TEST_F(ScreenResolution, WithNoWindowTheRequestIsRecordedAndTheScreenKeepsItsSize) {
  EXPECT_FALSE(engine::render::lastResolutionRequest());
  EXPECT_FALSE(engine::render::setResolution(800, 450, true));
  EXPECT_TRUE(engine::log::contains("the resolution change to 800x450 is skipped"));
  EXPECT_EQ(engine::render::lastResolutionRequest(), (ResolutionRequest{800, 450, true}));
  // Without a window the size reported stays 1280 by 720, whatever was requested.
  EXPECT_EQ(engine::render::screenWidth(), 1280);
  EXPECT_EQ(engine::render::screenHeight(), 720);
}

TEST_F(ScreenResolution, ASizeThatIsNotPositiveIsRefusedAndNotRecorded) {
  // A valid request goes in first, so the last check can tell a refused size that was ignored from
  // one that overwrote or cleared the record.
  engine::render::setResolution(640, 480, false);
  EXPECT_FALSE(engine::render::setResolution(0, 150, true));
  EXPECT_FALSE(engine::render::setResolution(150, -1, true));
  EXPECT_TRUE(engine::log::contains("a resolution of 0x150 is refused"));
  EXPECT_EQ(engine::render::lastResolutionRequest(), (ResolutionRequest{640, 480, false}));
}

TEST_F(ScreenResolution, AWindowTakesTheSizeAskedForAndStaysAWindowWhenFullScreenIsAsked) {
  // Has to be set before the window is opened, because SDL picks its video driver when video
  // starts.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::render::Window window;
  if (!window.open({320, 240, "resolution test", false})) GTEST_SKIP() << "no window can be made here";
  auto* sdl = static_cast<SDL_Window*>(window.sdlWindow());
  EXPECT_TRUE(engine::render::setResolution(200, 150, true));
  EXPECT_EQ(engine::render::screenWidth(), 200);
  EXPECT_EQ(engine::render::screenHeight(), 150);
  // The request said full screen, yet the flag must stay clear. The record below still holds true,
  // as it keeps what was asked for and not what the window did.
  EXPECT_EQ(SDL_GetWindowFlags(sdl) & SDL_WINDOW_FULLSCREEN, 0u);
  EXPECT_EQ(engine::render::lastResolutionRequest(), (ResolutionRequest{200, 150, true}));
  EXPECT_TRUE(engine::render::setResolution(240, 180, false));
  EXPECT_EQ(engine::render::screenWidth(), 240);
}

}  // namespace
