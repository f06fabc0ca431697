// The desktop's keyboard: Escape presses the back button of what shows (the settings menu's close
// button, else the play screen's main-menu button, whose confirm asks before the day is given up), and
// a focused text field takes the typing keys for itself.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/scripted.h"
#include "engine/ui/canvas_service.h"
#include "engine/ui/input_field.h"
#include "game/director/main.h"
#include "game/vocab/windows.h"
#include "tests/game/ui/play_screen_fixture.h"

namespace {

class DesktopKeyboard : public test::PlayScreenTest {
 protected:
  void escape() {
    world->scriptInput();
    engine::ScriptedInput::tap(engine::Input::kDesktopEscape);
    world->step();
  }
};

TEST_F(DesktopKeyboard, EscapeInPlayAsksBeforeTheTopMenu) {
  main->day = 2;
  const float clock = main->datetime;
  escape();
  EXPECT_TRUE(windowShown("Kakunin")) << "the main-menu button's confirm shows";
  EXPECT_TRUE(Main::pause);
  EXPECT_EQ(main->KakuninMode, 1);
  EXPECT_FALSE(main->isTopMenu);
  EXPECT_TRUE(windowShown("Game"));
  EXPECT_EQ(main->day, 2);
  EXPECT_GE(main->datetime, clock);
}

TEST_F(DesktopKeyboard, EscapeInTheSettingsMenuPressesThatMenusClose) {
  main->PlayerNameField->setText("");
  press(window::game, 1);
  ASSERT_TRUE(windowShown("SetupMenu"));
  main->PlayerNameField->setText("Aoi");
  escape();
  EXPECT_FALSE(windowShown("SetupMenu"));
  EXPECT_FALSE(windowShown("Kakunin"));
  EXPECT_FALSE(Main::pause);
  EXPECT_FALSE(main->isTopMenu);
  EXPECT_EQ(main->env1.userName, "Aoi") << "closed as its own button closes it, names taken";
}

TEST_F(DesktopKeyboard, EscapeOnTheTopMenuDoesNothing) {
  Main::SetActive(main->canvas.get(), "Game", false);
  Main::SetActive(main->canvas.get(), "TopMenu", true);
  main->isTopMenu = true;
  escape();
  EXPECT_FALSE(windowShown("Kakunin"));
  EXPECT_TRUE(windowShown("TopMenu"));
  EXPECT_FALSE(Main::pause);
}

// The player's name field in the settings menu has the keyboard while it is focused, and only then.
TEST_F(DesktopKeyboard, AFocusedTextFieldTakesTheTypingKeys) {
  press(window::game, 1);
  auto& canvas = world->scene.service<engine::ui::CanvasService>();
  canvas.setFocus(main->PlayerNameField.get());
  world->step();
  EXPECT_TRUE(engine::Input::typing);
  canvas.setFocus(nullptr);
  world->step();
  EXPECT_FALSE(engine::Input::typing);
}

}  // namespace
