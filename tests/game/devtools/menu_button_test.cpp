// The menu button's scene: the button loads a scene by name, escape held asks to quit, and the mouse
// pointer stays hidden.
#include <gtest/gtest.h>

#include "engine/app/app.h"
#include "engine/input/input.h"
#include "engine/input/scripted.h"
#include "engine/ui/scripted.h"
#include "game/ui/display_behaviours.h"
#include "tests/game/devtools/demo_world.h"

namespace {

struct MenuButtonScene : ::testing::Test {
  test::DemoWorld world{"menubutton"};
  // The quit request belongs to the application and not to the scene, so it outlives the fixture's
  // world. Without this reset the escape test would leave it set for whatever runs next in the
  // process.
  void TearDown() override { engine::App::requestQuit(false); }
};

TEST_F(MenuButtonScene, TheButtonLoadsItsSceneAtTheEndOfTheFrame) {
  world.step();
  ASSERT_TRUE(engine::ui::click("/Canvas/Start"));
  // The click only asks for the change; the old scene lives on until the next step.
  EXPECT_TRUE(world.find("Menu"));
  world.step();
  EXPECT_EQ(world.find("Menu"), nullptr);
  EXPECT_TRUE(world.find("Loader"));

  auto* menu = world.scene.create("Other")->addComponent<MenuButton>();
  // A name with no scene behind it is logged and the current scene stays, so the Loader found
  // above must still be there a frame later.
  menu->SceneName = "nowhere";
  menu->ButtonClick();
  world.step();
  EXPECT_TRUE(world.find("Loader"));
  EXPECT_TRUE(test::DemoWorld::logCount("no scene named \"nowhere\""));
}

TEST_F(MenuButtonScene, EscapeHeldAsksTheApplicationToQuitAndThePointerIsHidden) {
  world.step();
  EXPECT_FALSE(engine::Input::cursorVisible);
  EXPECT_FALSE(engine::App::quitRequested());
  engine::ScriptedInput::press("escape");
  world.step();
  EXPECT_TRUE(engine::App::quitRequested());
}

}  // namespace
