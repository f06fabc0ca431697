// The weathers over the player, the snow they lay on and clear from the scenery, and the one
// snowfall that runs at a time.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/render_settings.h"
#include "tests/game/world/effects_world.h"

namespace {

using engine::render::Material;
using engine::render::Materials;

class Weather : public test::EffectsWorld {
 protected:
  Material& grass() const { return *Materials::find("Grass"); }
  std::string grassShader() const { return grass().shader() ? grass().shader()->name() : ""; }
  float grassSnow() const { return grass().getFloat("_Snow"); }
  void stepSeconds(float s) { world->step(static_cast<int>(s * 30 + 0.5f)); }
};

TEST_F(Weather, AThunderstormBringsLightningThatRainTakesAway) {
  main->ThunderStorm();
  world->step();
  EXPECT_EQ(main->whether, 1);
  ASSERT_TRUE(main->whether1);
  ASSERT_TRUE(main->whether2);
  EXPECT_EQ(main->whether1->name(), "Rain Storm Parent Mobile(Clone)");
  EXPECT_EQ(main->whether2->name(), "Lightning Parent Mobile(Clone)");
  EXPECT_EQ(main->whether2->parent(), &object(people::player));
  ASSERT_TRUE(main->RainInner);
  EXPECT_TRUE(main->RainInner->emitting());

  main->Rainny();
  world->step();
  EXPECT_FALSE(main->whether2);
  EXPECT_EQ(countNamed("Lightning Parent Mobile(Clone)"), 0);
  EXPECT_EQ(countNamed("Rain Storm Parent Mobile(Clone)"), 1);

  main->Sunny();
  world->step();
  EXPECT_EQ(main->whether, 0);
  EXPECT_FALSE(main->whether1);
}

// Over half a minute of storm the sky flashes now and then, each flash over within half a second;
// rain alone and fine weather never flash, and the storm's end leaves no flash behind.
TEST_F(Weather, AThunderstormFlashesTheSkyNowAndThenAndRainDoesNot) {
  using engine::render::RenderSettings;
  const auto flashes = [&](float seconds) {
    int strikes = 0;
    bool lit = false;
    for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) {
      world->step();
      const bool now = RenderSettings::flash() > 0.5f;
      strikes += now && !lit;
      lit = RenderSettings::flash() > 0;
    }
    return strikes;
  };
  main->ThunderStorm();
  const int storm = flashes(30);
  EXPECT_GE(storm, 3);
  EXPECT_LE(storm, 8);
  main->Rainny();
  world->step();
  EXPECT_EQ(RenderSettings::flash(), 0);
  EXPECT_EQ(flashes(20), 0);
  main->Sunny();
  EXPECT_EQ(flashes(5), 0);
}

TEST_F(Weather, SnowAmountsPickTheShader) {
  const struct {
    float snow;
    const char* shader;
  } cases[] = {{0.6f, "Custom/Snow2"}, {0.0001f, "Custom/Snow2"}, {0, "Mobile/Diffuse"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.snow);
    main->setSnow(c.snow);
    for (const std::string& name : main->snowMaterials) {
      Material* m = Materials::find(name);
      ASSERT_NE(m, nullptr) << name;
      ASSERT_NE(m->shader(), nullptr) << name;
      EXPECT_EQ(m->shader()->name(), c.shader) << name;
    }
    if (c.snow != 0) {
      EXPECT_FLOAT_EQ(grassSnow(), c.snow);
    }
  }
  // Snow shows: the covered grass is drawn nearly white, the plain grass in its own colour.
  main->setSnow(1);
  EXPECT_GT(grass().drawnColour().g, 0.9f);
  main->setSnow(0);
  EXPECT_EQ(grass().drawnColour(), grass().colour());
}

TEST_F(Weather, AMaterialMissingFromTheSceneIsSkippedWithALogLine) {
  engine::log::setQuiet(true);
  engine::log::clear();
  main->snowMaterials.insert(main->snowMaterials.begin(), "NoSuchGround");
  main->setSnow(0.3f);
  EXPECT_FLOAT_EQ(grassSnow(), 0.3f);
  bool logged = false;
  for (const auto& e : engine::log::entries()) logged |= e.text.find("NoSuchGround") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(Weather, SnowBuildsUpOverAHundredSecondsAndOutlastsFineWeatherUntilRain) {
  main->snowStorm();
  world->step();
  ASSERT_TRUE(main->whether1);
  EXPECT_EQ(main->whether1->name(), "Snow Blizzard Parent Mobile(Clone)");
  EXPECT_EQ(main->whether, 1);
  stepSeconds(10.5f);
  EXPECT_NEAR(grassSnow(), 5 * 0.02f * 0.6f, 1e-4f);
  EXPECT_EQ(grassShader(), "Custom/Snow2");
  stepSeconds(95);
  EXPECT_NEAR(grassSnow(), 0.6f, 1e-4f);
  EXPECT_FALSE(main->snowFall.running());

  main->Sunny();
  stepSeconds(5);
  EXPECT_EQ(grassShader(), "Custom/Snow2");
  EXPECT_NEAR(grassSnow(), 0.6f, 1e-4f);
  main->ThunderStorm();
  EXPECT_EQ(grassShader(), "Mobile/Diffuse");
}

// Snow started at 0 s, the next weather at 11 s, looked at in 20.5 s: the snowfall goes on through any
// weather, and at 20 s its tenth step has put 0.12 back on the grass (rain cleared it at 11 s). A second
// snow starts a second snowfall beside it, whose steps fall between.
TEST_F(Weather, ALaterWeatherLeavesTheSnowfallGoingOn) {
  const struct {
    const char* name;
    std::function<void(Main&)> turn;
  } cases[] = {{"rain", [](Main& m) { m.Rainny(); }},
               {"thunderstorm", [](Main& m) { m.ThunderStorm(); }},
               {"light rain", [](Main& m) { m.sunShower(); }},
               {"fine", [](Main& m) { m.Sunny(); }},
               {"new snow", [](Main& m) { m.snowStorm(); }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    freshWorld();
    main->snowStorm();
    stepSeconds(11);
    c.turn(*main);
    stepSeconds(9.5f);
    EXPECT_EQ(grassShader(), "Custom/Snow2");
    EXPECT_NEAR(grassSnow(), 10 * 0.02f * 0.6f, 1e-4f);
  }
}

}  // namespace
