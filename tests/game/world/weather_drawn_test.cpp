// The weather as a player sees it, in frames of the real world drawn through the offscreen driver:
// snow whitens the ground, lightning whitens the sky, and a lit street lamp lights the road under it.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_world.h"
#include "engine/render/screen_capture.h"
#include "engine/render/window.h"
#include "tests/game/world/effects_world.h"
#include "tests/support/scratch.h"

namespace {

using engine::Vec3;

constexpr int kWidth = 320, kHeight = 180;

class WeatherDrawn : public test::EffectsWorld {
 protected:
  void makeWorld() override {
    // A window on the developer's display would steal focus; the offscreen driver needs none.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window = std::make_unique<engine::render::Window>();
    if (!window->open({kWidth, kHeight, "weather test", false})) GTEST_SKIP() << "no OpenGL context here";
    EffectsWorld::makeWorld();
  }
  void dropWorld() override {
    EffectsWorld::dropWorld();
    window.reset();
  }

  // Looks from `eye` towards `target` and draws a frame; gives the mean brightness of the rows
  // [from, to) counted from the top, as fractions of the height.
  float brightness(const Vec3& eye, const Vec3& target, float from, float to) {
    engine::render::Camera* camera = engine::render::Camera::main();
    if (!camera) return -1;
    camera->transform().setPositionAndRotation(eye, engine::lookRotation(target - eye));
    world->scene.service<engine::render::RenderWorld>();
    world->app.setRendering(true);
    world->step();
    world->app.setRendering(false);
    const std::string path = (test::scratchDir() / "weather.png").string();
    if (!engine::render::captureScreen(path)) return -1;
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) return -1;
    double sum = 0;
    int n = 0;
    for (int y = static_cast<int>(from * h); y < static_cast<int>(to * h); ++y)
      for (int x = 0; x < w; ++x, ++n)
        for (int k = 0; k < 3; ++k) sum += data[(static_cast<size_t>(y) * w + x) * 4 + k] / 255.0 / 3;
    stbi_image_free(data);
    return n ? static_cast<float>(sum / n) : -1;
  }

  std::unique_ptr<engine::render::Window> window;
};

TEST_F(WeatherDrawn, SnowWhitensTheGroundAndStaysInFineWeather) {
  // High over the open yard, looking down at the grass.
  const Vec3 eye(-100, 12, -60), ground(-100, 0, -45);
  main->Sunny();
  const float bare = brightness(eye, ground, 0.5f, 1);
  main->snowStorm();
  main->setSnow(0.6f);  // the snowfall's full amount
  main->Sunny();
  const float snowy = brightness(eye, ground, 0.5f, 1);
  ASSERT_GE(bare, 0);
  EXPECT_GT(snowy, bare + 0.15f) << "bare " << bare << ", snowy " << snowy;
  main->Rainny();
  EXPECT_NEAR(brightness(eye, ground, 0.5f, 1), bare, 0.05f);
}

TEST_F(WeatherDrawn, LightningWhitensTheSky) {
  const Vec3 eye(-100, 2, -60), skyward(-100, 30, -20);
  main->Rainny();
  main->followTime(12, 0);  // the rain sky
  const float rain = brightness(eye, skyward, 0, 0.5f);
  engine::render::RenderSettings::setFlash(1);
  const float flash = brightness(eye, skyward, 0, 0.5f);
  engine::render::RenderSettings::setFlash(0);
  ASSERT_GE(rain, 0);
  EXPECT_GT(flash, rain + 0.2f) << "rain " << rain << ", flash " << flash;
}

TEST_F(WeatherDrawn, ALitLampLightsTheRoadUnderIt) {
  // Night, looking down at the road under the lamp at (-100, 0, -26).
  main->followTime(23, 0);
  const Vec3 eye(-100, 3, -33), road(-100, 0, -27);
  main->lights = engine::findAllWithTag("LIGHT");
  main->LightFlag = true;
  main->LightOff();
  const float dark = brightness(eye, road, 0.4f, 1);
  main->env1.quality = 2;
  main->LightOn();
  const float lit = brightness(eye, road, 0.4f, 1);
  ASSERT_GE(dark, 0);
  EXPECT_GT(lit, dark + 0.05f) << "dark " << dark << ", lit " << lit;
}

}  // namespace
