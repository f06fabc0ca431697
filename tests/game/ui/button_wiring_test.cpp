/*
 * Clicks buttons by their scene path and reads from the development log which pair of window and
 * button number the dispatcher took. clickIn shows the window, empties the log and then clicks, so
 * a count made afterwards covers that one click. The wiring is done in the director's start step,
 * so a test that changes the scene or the platform first calls start(false) and then makes that
 * step itself. The click sound is counted separately, from the audio engine's list of plays.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/rect.h"
#include "engine/ui/scripted.h"
#include "game/vocab/windows.h"
#include "tests/game/director/director_fixture.h"

namespace {

using test::DirectorTest;

// The dispatcher writes every pair it takes to the development log.
int reached(int a, int b) {
  // The whole line has to be equal, so (1, 4) is not found inside (1, 40), and a pair taken twice
  // gives 2.
  const std::string line = "button (" + std::to_string(a) + ", " + std::to_string(b) + ")";
  int n = 0;
  for (const auto& e : engine::log::entries()) n += e.text == line ? 1 : 0;
  return n;
}

// Counts everything since the last clearPlays, so a test clears the list before the click it
// measures.
int clicks() {
  int n = 0;
  for (const auto& p : engine::Audio::plays()) n += p.clip == "click" ? 1 : 0;
  return n;
}

class ButtonWiring : public DirectorTest {
 protected:
  void clickIn(const char* window, const std::string& path) {
    main->SetActive(main->canvas.get(), window, true);
    // Cleared after the window is shown, so whatever showing it logs does not count towards the
    // click. A failed click ends this helper but not the test that called it.
    engine::log::clear();
    ASSERT_TRUE(engine::ui::click(path)) << path;
  }
};

TEST_F(ButtonWiring, EveryWiredButtonReachesTheDispatcherWithItsPair) {
  start();
  // a is the window's code and b the expected button number. Button62 carries its number in its
  // name. In Chat and Ghost the brackets count from zero, so the plain Button is 1 and "Button
  // (2)" is 3, while in Kuji "Button (8)" is 8 and Button2 and Button3 go on as 9 and 10. Look
  // items have their own numbers, whatever their names.
  struct Case {
    const char* window;
    const char* path;
    int a, b;
  } cases[] = {
      {"TopMenu", "/Canvas/TopMenu/Button4", window::topMenu, 4},
      {"TopMenu", "/Canvas/TopMenu/Button24", window::topMenu, 24},
      {"SetupMenu", "/Canvas/SetupMenu/Button37", window::setupMenu, 37},
      {"Game", "/Canvas/Game/Button6", window::game, 6},
      {"Kakunin", "/Canvas/Kakunin/Button2", window::kakunin, 2},
      {"Mission", "/Canvas/Mission/Button1", window::mission, 1},
      {"SmartPhone", "/Canvas/SmartPhone/Button3", window::smartPhone, 3},
      {"TopMenu", "/Canvas/TopMenu/ScrollView/Content/NekoMimi01/Button", window::lookItems, 2},
      {"TopMenu", "/Canvas/TopMenu/ScrollView/Content/Pink/Button", window::lookItems, 10},
      {"TopMenu", "/Canvas/TopMenu/ScrollView/Content/SkyBlue/Button", window::lookItems, 15},
      {"TopMenu", "/Canvas/TopMenu/ScrollView/Content/Ponny/Button", window::lookItems, 44},
      {"TopMenu", "/Canvas/TopMenu/ScrollView/Content/Mask/Button", window::lookItems, 46},
      {"TopMenu", "/Canvas/TopMenu/ScrollView/Content/Kemo2/Button", window::lookItems, 70},
      {"Chat", "/Canvas/Chat/Button", window::chat, 1},
      {"Chat", "/Canvas/Chat/Button (2)", window::chat, 3},
      {"Ghost", "/Canvas/Ghost/Button (1)", window::ghost, 2},
      {"Move", "/Canvas/Move/Button62", window::move, 62},
      {"Kuji", "/Canvas/Kuji/Button (8)", window::kuji, 8},
      {"Kuji", "/Canvas/Kuji/Button2", window::kuji, 9},
      {"Kuji", "/Canvas/Kuji/Button3", window::kuji, 10},
      {"Talk", "/Canvas/Talk/Button12", window::talk, 12},
      {"HairColor", "/Canvas/HairColor/Button15", window::hairColor, 15},
  };
  for (const auto& c : cases) {
    clickIn(c.window, c.path);
    // Exactly one, so a button that was wired twice fails here just like one that was not wired.
    EXPECT_EQ(reached(c.a, c.b), 1) << c.path;
  }
}

TEST_F(ButtonWiring, NumberedFamiliesStopAtTheirLastNumber) {
  start(false);
  // Extra buttons put in before the start step: 70 is the Move family's last number.
  for (const char* name : {"Button70", "Button71"}) {
    auto o = world->scene.create(name, world->find("/Canvas")->child("Move"));
    o->addComponent<engine::ui::UiRect>();
    o->addComponent<engine::ui::Button>();
  }
  // The director's start step, which wires the buttons it finds, the two new ones among them.
  world->step();
  clickIn("Move", "/Canvas/Move/Button70");
  EXPECT_EQ(reached(window::move, 70), 1);
  clickIn("Move", "/Canvas/Move/Button71");
  // The click itself succeeds, since the button is there, but 71 lies past the end of the family
  // and no pair is sent.
  EXPECT_EQ(reached(window::move, 71), 0);
}

TEST_F(ButtonWiring, OnlineButtonsAreNotWiredOnRestrictedPlatforms) {
  start(false);
  // Has to be set before the start step, because the platform is looked at while the buttons are
  // being wired.
  Main::iOS = true;
  world->step();
  clickIn("Chat", "/Canvas/Chat/Button");
  clickIn("Ghost", "/Canvas/Ghost/Button (2)");
  EXPECT_EQ(reached(window::ghost, 3), 0);
  // The Game window's Button8 goes further than the others: it cannot even be found.
  EXPECT_FALSE(world->find("/Canvas/Game/Button8"));
}

TEST_F(ButtonWiring, NothingHappensBeforeLoadingCompletes) {
  start();
  // Taken back after a full start, so the buttons are wired and this flag alone holds the click
  // up.
  main->loadComplete = false;
  engine::Audio::clearPlays();
  clickIn("TopMenu", "/Canvas/TopMenu/Button1");
  EXPECT_EQ(reached(window::topMenu, 1), 0);
  EXPECT_EQ(clicks(), 0);
  EXPECT_FALSE(shown("/Canvas/Kakunin"));
}

TEST_F(ButtonWiring, TheClickSoundSkipsTurningTheModelTheConfirmWindowAndTheLottery) {
  start();
  // The first four rows are the silent ones. Button9 and Button60 are ordinary buttons, there to
  // show that the sound does play for the rest.
  struct Case {
    const char* window;
    const char* path;
    int sounds;
  } cases[] = {{"TopMenu", "/Canvas/TopMenu/Button13", 0}, {"TopMenu", "/Canvas/TopMenu/Button14", 0},
               {"Kakunin", "/Canvas/Kakunin/Button2", 0},  {"Kuji", "/Canvas/Kuji/Button3", 0},
               {"TopMenu", "/Canvas/TopMenu/Button9", 1},  {"SetupMenu", "/Canvas/SetupMenu/Button60", 1}};
  for (const auto& c : cases) {
    engine::Audio::clearPlays();
    clickIn(c.window, c.path);
    EXPECT_EQ(clicks(), c.sounds) << c.path;
  }
}

}  // namespace
