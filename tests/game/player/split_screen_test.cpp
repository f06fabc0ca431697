// The split-screen view: two viewports side by side, the gyroscope, and the play-screen controls a
// phone viewer cannot reach.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "tests/support/world_test.h"

namespace {

using engine::Vec3;
using engine::Vec4;

// Switches the split view on and off through Main::vr and setVRmode(), then checks both cameras'
// viewports, the gyroscope and which on-screen controls are active. The setting is static and
// outlives the scene, while the viewports belong to the scene and have to be applied again after a
// reload.
class SplitScreen : public test::GameTest {
 protected:
  void makeWorld() override { buildWorld(1); }

  engine::SceneObject* control(const char* name) { return world->find("/Canvas")->child(std::string("Game/") + name); }
  engine::render::Camera* subCamera() { return main->subCamera->getComponent<engine::render::Camera>(); }

  // The mode is written first because setVRmode() takes no argument and works from Main::vr.
  void apply(int vr) {
    Main::vr = vr;
    main->setVRmode();
  }
};

TEST_F(SplitScreen, EnteringGivesEachEyeHalfTheScreenAndTurnsTheGyroscopeOn) {
  ASSERT_TRUE(main->mainCamera && main->subCamera);
  apply(1);
  EXPECT_EQ(main->mainCamera->rect(), Vec4(0, 0, 0.5f, 1));
  EXPECT_TRUE(main->subCamera->activeSelf());
  EXPECT_EQ(subCamera()->rect(), Vec4(0.5f, 0, 0.5f, 1));
  EXPECT_EQ(main->subCamera->transform().localPosition(), Vec3(0.3f, 0, 0));
  EXPECT_TRUE(engine::Input::gyroEnabled);
  for (const char* name : {"Joypad", "Button2", "Button4", "Button6", "Button7", "Button8", "Button9"}) {
    ASSERT_NE(control(name), nullptr) << name;
    EXPECT_FALSE(control(name)->activeSelf()) << name;
  }
}

TEST_F(SplitScreen, LeavingShowsOnlyTheFirstFourControlsAgain) {
  apply(1);
  apply(0);
  EXPECT_EQ(main->mainCamera->rect(), Vec4(0, 0, 1, 1));
  EXPECT_FALSE(main->subCamera->activeSelf());
  EXPECT_FALSE(engine::Input::gyroEnabled);
  for (const char* name : {"Joypad", "Button2", "Button4", "Button6"}) EXPECT_TRUE(control(name)->activeSelf()) << name;
  // Buttons 7 to 9 wait for the next on-screen layout.
  for (const char* name : {"Button7", "Button8", "Button9"}) EXPECT_FALSE(control(name)->activeSelf()) << name;
  // Leaving the split view does not bring these buttons back; laying out the screen controls does.
  main->UImode = 0;
  main->setUImode();
  EXPECT_TRUE(control("Button7")->activeSelf());
}

TEST_F(SplitScreen, TheSettingSurvivesAReloadAndIsAppliedWhenPlayIsEntered) {
  apply(1);
  world->scene.requestReload();
  // The requested reload is carried out by this step.
  world->step();
  // The old director went with its scene, so the pointer must be fetched again before any use.
  main = world->director();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(Main::vr, 1);
  // Entering play is what applies the remembered mode to the new cameras.
  main->afterLookingAd();
  EXPECT_EQ(main->mainCamera->rect(), Vec4(0, 0, 0.5f, 1));
  EXPECT_TRUE(main->subCamera->activeSelf());
}

}  // namespace
