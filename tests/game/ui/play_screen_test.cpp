// The play screen's buttons and the missions window's close button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/audio.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "game/director/save_data.h"
#include "game/vocab/windows.h"
#include "tests/game/ui/play_screen_fixture.h"

namespace {

using test::PlayScreenTest;
using PlayScreen = PlayScreenTest;

std::string textAt(test::GameWorld& world, const char* path) {
  auto* o = world.find(path);
  return o ? o->getComponent<engine::ui::Text>()->text() : "<none>";
}

TEST_F(PlayScreen, SettingsOpenPausedAndClosingTakesTheTypedNames) {
  main->env1.userName = "Mio";
  main->env1.loverName = "Ren";
  Main::speed4 = 2;
  press(window::game, 1);
  EXPECT_TRUE(Main::pause);
  EXPECT_TRUE(windowShown("SetupMenu"));
  EXPECT_EQ(textAt(*world, "/Canvas/SetupMenu/Speed"), "系统速度:2");
  EXPECT_EQ(main->PlayerNameField->text(), "Mio");
  EXPECT_EQ(main->LoverNameField->text(), "Ren");

  main->PlayerNameField->setText("Aoi");
  main->LoverNameField->setText("Kai");
  // The same button opens and closes the settings. Closing this way copies both fields into env1
  // and saves them, and getName gives the new name at once.
  press(window::game, 1);
  EXPECT_FALSE(Main::pause);
  EXPECT_FALSE(windowShown("SetupMenu"));
  EXPECT_EQ(main->env1.userName, "Aoi");
  EXPECT_EQ(main->env1.loverName, "Kai");
  EXPECT_EQ(SaveData::GetClass("env1", Main::envData{}).userName, "Aoi");
  EXPECT_EQ(main->getName(people::player), "Aoi");
}

TEST_F(PlayScreen, TheMissionsButtonClosesOpenSettingsWithoutTheTypedNamesThenOpensTheMissions) {
  press(window::game, 1);
  main->PlayerNameField->setText("Aoi");
  // With the settings open, this press does no more than close them: the typed name is dropped and
  // the missions stay shut. It takes a second press to open them.
  press(window::game, 4);
  EXPECT_FALSE(Main::pause);
  EXPECT_FALSE(windowShown("SetupMenu"));
  EXPECT_FALSE(windowShown("Mission"));
  EXPECT_EQ(main->env1.userName, "");

  press(window::game, 4);
  EXPECT_TRUE(Main::pause);
  EXPECT_TRUE(windowShown("Mission"));
  // Button 2 leaves the missions window open; button 1 closes it and resumes play.
  press(window::mission, 2);
  EXPECT_TRUE(windowShown("Mission"));
  press(window::mission, 1);
  EXPECT_FALSE(Main::pause);
  EXPECT_FALSE(windowShown("Mission"));
}

TEST_F(PlayScreen, HelpClosesTheSettingsButKeepsThePauseUntilTheSettingsButton) {
  press(window::game, 1);
  // Help hides the settings window but leaves the pause on, so a hidden window does not mean that
  // play has resumed.
  press(window::game, 6);
  EXPECT_FALSE(windowShown("SetupMenu"));
  EXPECT_TRUE(Main::pause);
  // Which tip appears is not fixed, so the test asks whether the message is in the list.
  EXPECT_NE(std::find(main->help.begin(), main->help.end(), message()), main->help.end()) << message();
  // While the game is still paused the settings button resumes play and does not open the window
  // again.
  press(window::game, 1);
  EXPECT_FALSE(Main::pause);
  EXPECT_FALSE(windowShown("SetupMenu"));
}

TEST_F(PlayScreen, HelpTipsComeFromTheListOfTheLanguage) {
  Main::English = true;
  press(window::game, 6);
  EXPECT_NE(std::find(main->helpE.begin(), main->helpE.end(), message()), main->helpE.end()) << message();
}

TEST_F(PlayScreen, BackToTheTopMenuAsksFirst) {
  press(window::game, 2);
  EXPECT_TRUE(windowShown("Kakunin"));
  EXPECT_TRUE(Main::pause);
  EXPECT_EQ(main->KakuninMode, 1);
  EXPECT_EQ(textAt(*world, "/Canvas/Kakunin/Text"), "真的要返回选择菜单吗？");
  press(window::kakunin, 2);
  Main::English = true;
  // The question is asked again because its text is chosen when the window opens, in the language
  // set at that moment.
  press(window::game, 2);
  EXPECT_EQ(textAt(*world, "/Canvas/Kakunin/Text"), "Are you sure?\ngo back to TopMenu?");
}

TEST_F(PlayScreen, ThePhoneAndTheMoveMenuOpenPausedAndTheirButtonClosesThem) {
  // The game window's buttons 7 and 10 are toggles: the first press opens and pauses, the second
  // closes and resumes.
  for (const auto& [button, name] : {std::pair{7, "SmartPhone"}, std::pair{10, "Move"}}) {
    SCOPED_TRACE(name);
    press(window::game, button);
    EXPECT_TRUE(Main::pause);
    EXPECT_TRUE(windowShown(name));
    press(window::game, button);
    EXPECT_FALSE(Main::pause);
    EXPECT_FALSE(windowShown(name));
  }
  press(window::game, 7);
  // The phone's own button 1 is a second way to close it, with the same effect on the pause.
  press(window::smartPhone, 1);
  EXPECT_FALSE(Main::pause);
  EXPECT_FALSE(windowShown("SmartPhone"));
}

TEST_F(PlayScreen, ThePhoneCameraResumesPlayBehindItsFrame) {
  // Play binds the frame when it is entered.
  main->SmartPhoneFrame = world->find("/Canvas/Game/SmartPhone")->getComponent<engine::ui::Image>();
  press(window::game, 7);
  // The camera closes the phone window and lets play go on, yet the frame image stays enabled
  // around the view.
  press(window::smartPhone, 4);
  EXPECT_FALSE(Main::pause);
  EXPECT_FALSE(windowShown("SmartPhone"));
  EXPECT_TRUE(player()->messageWindow);
  ASSERT_TRUE(main->SmartPhoneFrame);
  EXPECT_TRUE(main->SmartPhoneFrame->enabled());
}

TEST_F(PlayScreen, TheSkiButtonSendsPersonsThreeToFortyToTheLiftSkippingEmptySlots) {
  // 3 and 40 are the two ends of the range and 41 lies just past it. The numbers between them were
  // not added here, so the loop has to pass over empty slots.
  add(3, kind::student);
  add(40, kind::student);
  add(41, kind::student);
  world->step();
  // Person 41 is compared with the state held before the press, so the test does not depend on
  // what that state is.
  const int before = person(41).state;
  press(window::game, 5);
  EXPECT_EQ(person(3).state, Character::st::liftStop1);
  EXPECT_EQ(person(40).state, Character::st::liftStop1);
  EXPECT_EQ(person(41).state, before);
  EXPECT_NE(person(people::player).state, Character::st::liftStop1);
}

TEST_F(PlayScreen, UnansweredButtonsOnlyClick) {
  // Drops sounds recorded earlier, so the count below covers just the presses of this test.
  engine::Audio::clearPlays();
  press(window::game, 3);
  // -1 stands for no person, so each of these windows has nobody to act on and must leave the list
  // without rows.
  for (int w : {window::phoneCall, window::phoneTimeline, window::phoneDelete}) press(w, -1);
  EXPECT_FALSE(Main::pause);
  int clicks = 0;
  for (const auto& p : engine::Audio::plays()) clicks += p.clip == main->se22;
  // One click for game button 3 and one for each of the three phone windows makes four: the sound
  // comes even when nothing else happens.
  EXPECT_EQ(clicks, 4);
  for (const auto* r : main->MobileView->children()) EXPECT_FALSE(r->activeSelf());
}

}  // namespace
