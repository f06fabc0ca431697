// The sky by the hour and the weather, and the light it gives every lit face.
#include <gtest/gtest.h>

#include "engine/render/render_settings.h"
#include "tests/game/director/clock_fixture.h"

namespace test {
namespace {

using engine::render::RenderSettings;

class Daylight : public ClockTest {
 protected:
  // How bright a wall is by the sky alone: the light a face turned sideways receives.
  float skyOnAWall(int hour, int weather) {
    main->whether = weather;
    main->followTime(hour, 0);
    const engine::Vec3 side = RenderSettings::ambientLight(engine::Vec3(0)).side;
    return glm::dot(side, engine::Vec3(0.2126f, 0.7152f, 0.0722f));
  }
};

TEST_F(Daylight, RainKeepsItsSkyAndIsDarkAtNightAsAFineNightIs) {
  const float rainyNoon = skyOnAWall(12, 1);
  EXPECT_EQ(RenderSettings::skyName(), main->rainSkyBox);
  for (int hour : {23, 2, 19}) {
    SCOPED_TRACE(hour);
    const float fine = skyOnAWall(hour, 0);
    EXPECT_EQ(RenderSettings::skyName(), main->skyboxNight);
    const float rainy = skyOnAWall(hour, 1);
    EXPECT_EQ(RenderSettings::skyName(), main->rainSkyBox);
    EXPECT_LE(rainy, fine * 1.05f);
    EXPECT_LT(rainy, rainyNoon * 0.25f);
  }
  // Dusk under rain falls between the two.
  const float rainyDusk = skyOnAWall(18, 1);
  EXPECT_LT(rainyDusk, rainyNoon);
  EXPECT_GT(rainyDusk, skyOnAWall(23, 1));
}

}  // namespace
}  // namespace test
