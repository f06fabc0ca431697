// The street lamps: dark by day, lit before 06:00 and from 18:00, never at the lowest quality, and
// each switch acting once.
#include <gtest/gtest.h>

#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "tests/game/director/clock_fixture.h"

namespace test {
namespace {

using engine::render::Light;

class StreetLights : public ClockTest {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(ClockTest::makeWorld());
    main->lights = engine::findAllWithTag("LIGHT");
    main->LightFlag = true;
    main->LightOff();
    ASSERT_FALSE(main->lights.empty());
  }
  // Every lamp on as LightOn leaves it, or every lamp dark as LightOff leaves it.
  void expectLamps(bool on) {
    for (auto& o : main->lights) {
      const Light* l = o->getComponent<Light>();
      ASSERT_NE(l, nullptr) << o->name();
      EXPECT_EQ(l->enabled(), on);
      EXPECT_FLOAT_EQ(l->intensity(), on ? 4 : 0);
      EXPECT_FLOAT_EQ(l->range(), on ? 7 : 0);
      // The glass glows with its light and is dark without it.
      const auto* glass = o->getComponent<engine::render::MeshRenderer>();
      ASSERT_NE(glass, nullptr);
      EXPECT_EQ(glass->material()->unlit(), on) << glass->material()->name();
    }
  }
  void clockAt(float clock) {
    main->datetime = clock;
    world->step();
  }
};

TEST_F(StreetLights, TheSceneHasLampsTaggedLightThatStartDark) {
  for (auto& o : main->lights) EXPECT_EQ(o->name(), "Lamp");
  EXPECT_GE(main->lights.size(), 8u);
  expectLamps(false);
}

TEST_F(StreetLights, LampsFollowTheClock) {
  main->env1.quality = 2;
  const struct {
    float clock;
    bool on;
  } cases[] = {{::at(12), false},   {::at(18), true}, {::at(23, 50), true},
               {::at(5, 59), true}, {::at(6), false}, {::at(17, 59), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clock);
    clockAt(c.clock);
    EXPECT_EQ(main->LightFlag, c.on);
    expectLamps(c.on);
  }
}

TEST_F(StreetLights, AtTheLowestQualityTheLampsStayDarkAllNight) {
  main->env1.quality = 0;
  clockAt(::at(20));
  clockAt(::at(2));
  EXPECT_FALSE(main->LightFlag);
  expectLamps(false);
}

TEST_F(StreetLights, EachSwitchActsOnceUntilTheOther) {
  main->env1.quality = 1;
  Light* first = main->lights.front()->getComponent<Light>();
  first->setRange(2);
  main->LightOff();  // already dark: nothing to do
  EXPECT_FLOAT_EQ(first->range(), 2);

  main->LightOn();
  first->setIntensity(1);
  main->LightOn();  // already on: the lamp keeps what it has
  EXPECT_FLOAT_EQ(first->intensity(), 1);
  main->LightOff();
  expectLamps(false);
}

}  // namespace
}  // namespace test
