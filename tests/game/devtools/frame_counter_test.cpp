// The frame counters: the resolution change headless, the rate shown half a second in and then
// every second, and the crowd test's crowd, camera and physics step.
#include "game/devtools/frame_counter.h"

#include <gtest/gtest.h>

#include "engine/input/scripted.h"
#include "engine/ui/text.h"
#include "game/devtools/crowd_test.h"
#include "game/scene/world.h"
#include "tests/game/devtools/demo_world.h"

namespace {

std::string fpsText(const test::DemoWorld& world) { return world.part<engine::ui::Text>("/Canvas/FPS")->text(); }

TEST(FrameCounter, HeadlessTheResolutionChangeIsLoggedAndSkipped) {
  test::DemoWorld world("controller");
  world.step();
  EXPECT_TRUE(engine::log::contains("screen: no window, so the resolution change to 800x450 is skipped"));
}

TEST(FrameCounter, TheRateShowsHalfASecondInAndThenEverySecond) {
  test::DemoWorld world("controller");
  world.step(15);  // 0.5 s have passed in frame 16
  EXPECT_EQ(fpsText(world), "");
  world.step();
  // 16 frames over (0.53 s - 0.53 s due + 1): the first showing uses the same formula.
  EXPECT_EQ(fpsText(world), "16.0 fps ");
  world.step(29);
  EXPECT_EQ(fpsText(world), "16.0 fps ");
  world.step();
  EXPECT_EQ(fpsText(world), "30.0 fps ");
}

// The templates are registered once per test program; this test takes the ghost's away and gives
// every template back when it ends.
struct NoTemplates {
  NoTemplates() { engine::Templates::clear(); }
  ~NoTemplates() { registerTemplates(); }
};

TEST(CrowdTest, WithTheGhostTemplateItSeatsAHundredGhostsAroundItsCentre) {
  registerTemplates();
  test::DemoWorld world("crowd");
  world.step();
  int seated = 0;
  for (const auto& o : world.scene.objects())
    if (o && o->name() == "netGhost" &&
        engine::distance(o->transform().position(), engine::Vec3(-63, 0.2f, 20)) <= 2 * std::sqrt(2.0f) + 1e-4f)
      ++seated;
  EXPECT_EQ(seated, test3::kGhosts);
  EXPECT_FALSE(engine::log::contains("crowd test: no template"));
}

TEST(CrowdTest, WithNoGhostTemplateItSaysSoOnceAndFliesTheCameraAtItsOwnPhysicsStep) {
  NoTemplates none;
  test::DemoWorld world("crowd");
  world.step();
  EXPECT_EQ(test::DemoWorld::logCount("crowd test: no template Velmora/netGhost"), 1);
  EXPECT_FALSE(engine::log::contains("template not found")) << "the crowd is not asked for a hundred times";
  EXPECT_FLOAT_EQ(engine::Time::physicsStep(), 0.03f);

  auto* crowd = world.part<test3>("CrowdTest");
  engine::Transform& cam = crowd->cam->transform();
  const engine::Vec3 start = cam.position(), forward = cam.forward();
  engine::ScriptedInput::press("w");
  world.step(30);
  EXPECT_NEAR(engine::distance(cam.position(), start + forward * 5.0f), 0, 0.01f) << "5 m/s for a second";
  engine::ScriptedInput::release("w");
  engine::ScriptedInput::press("d");
  world.step(15);
  EXPECT_GT(glm::dot(cam.position() - start, cam.right()), 2);

  world.step(30);
  EXPECT_NE(fpsText(world).find("fps"), std::string::npos);
  EXPECT_EQ(fpsText(world).back(), 's') << "the crowd's counter has no trailing blank";
}

}  // namespace
