/*
 * Goes from the top menu into play by clicking, then checks the windows, the player's place and
 * the saved play count. While AdFlag is unset, a start button opens the confirm window and its
 * Button1 enters play; with AdFlag set, the start button enters at once. Both ways must end in the
 * state that expectInPlay checks. Saved data is written before start(), and AdFlag is set before
 * the click that reads it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/scripted.h"
#include "engine/ui/text.h"
#include "game/director/save_data.h"
#include "game/ui/adverts.h"
#include "tests/game/director/director_fixture.h"

namespace {

using test::DirectorTest;

class EnteringPlay : public DirectorTest {
 protected:
  // A running total, so the tests compare it with a value taken before the click.
  int adverts() const { return OpenAD::Instance().requestCount("OpenPlayScene"); }
  std::string text(const char* path) const { return world->find(path)->getComponent<engine::ui::Text>()->text(); }
  void expectInPlay(const char* place) {
    EXPECT_FALSE(shown("/Canvas/TopMenu"));
    EXPECT_TRUE(shown("/Canvas/Game"));
    EXPECT_FALSE(shown("/Canvas/Kakunin"));
    EXPECT_FALSE(main->isTopMenu);
    EXPECT_FALSE(Main::pause);
    const auto at = world->find(place)->transform().position();
    const auto p = Main::ch[people::player]->transform().position();
    // Height is left out: just x and z have to match the way point.
    EXPECT_NEAR(p.x, at.x, 1e-3);
    EXPECT_NEAR(p.z, at.z, 1e-3);
    // Read back from the saved data, so the new count must have been stored on entry and not
    // merely held in env1.
    EXPECT_EQ(SaveData::GetClass("env1", Main::envData{}).playCount, main->env1.playCount);
  }
};

TEST_F(EnteringPlay, TheFirstEntryAsksThroughTheConfirmWindowAndItsAdvert) {
  start();
  const int before = adverts();
  ASSERT_TRUE(engine::ui::click("/Canvas/TopMenu/Button1"));
  EXPECT_TRUE(shown("/Canvas/Kakunin"));
  EXPECT_EQ(text("/Canvas/Kakunin/Text"), "是否开始游戏");
  EXPECT_EQ(main->KakuninMode, 3);
  // Remembers which start button was pressed until the confirm: 0 for Button1 here, 2 for Button2
  // and 3 for Button16 in the tests below.
  EXPECT_EQ(main->loadGameMode, 0);
  EXPECT_EQ(adverts(), before + 1);
  EXPECT_TRUE(main->isTopMenu);

  ASSERT_TRUE(engine::ui::click("/Canvas/Kakunin/Button1"));
  EXPECT_EQ(adverts(), before + 2);  // afterLookingAd asks for it once more
  EXPECT_EQ(main->KakuninMode, 0);
  expectInPlay("/WayPoint/SpawnP");
  EXPECT_EQ(SaveData::GetClass("env1", Main::envData{}).playCount, 1);
}

TEST_F(EnteringPlay, ALaterEntryInTheSameRunGoesStraightIntoPlay) {
  start();
  Main::AdFlag = true;
  const int before = adverts();
  ASSERT_TRUE(engine::ui::click("/Canvas/TopMenu/Button16"));
  EXPECT_EQ(main->loadGameMode, 3);
  EXPECT_EQ(adverts(), before + 1);
  expectInPlay("/WayPoint/SpawnP");
}

TEST_F(EnteringPlay, AnyOtherConfirmButtonOnlyClosesTheWindow) {
  start();
  ASSERT_TRUE(engine::ui::click("/Canvas/TopMenu/Button2"));
  EXPECT_EQ(main->loadGameMode, 2);
  // Set by hand, to show that closing the window also ends the pause.
  Main::pause = true;
  ASSERT_TRUE(engine::ui::click("/Canvas/Kakunin/Button2"));
  EXPECT_FALSE(shown("/Canvas/Kakunin"));
  EXPECT_EQ(main->KakuninMode, 0);
  EXPECT_FALSE(Main::pause);
  EXPECT_TRUE(shown("/Canvas/TopMenu"));
  EXPECT_TRUE(main->isTopMenu);
}

TEST_F(EnteringPlay, ThePlayerStartsAtHomeFromTheSecondPlayOn) {
  Main::envData stored;
  stored.playCount = 1;
  // Stored before start(), because the director takes its env1 from the saved data. The one play
  // stored becomes 2 on entry, and from 2 on the player begins at home.
  SaveData::SetClass("env1", stored);
  start();
  Main::AdFlag = true;
  ASSERT_TRUE(engine::ui::click("/Canvas/TopMenu/Button1"));
  EXPECT_EQ(main->env1.playCount, 2);
  expectInPlay("/WayPoint/home");
  EXPECT_NEAR(Main::ch[people::player]->transform().eulerAngles().y, 100, 0.5);
}

TEST_F(EnteringPlay, TheFirstPlayHintsFollowThePlayCount) {
  struct Case {
    int storedPlays;
    bool english;
    const char* message;
  } cases[] = {{0, false, "按帮助键会显示游戏提示"}, {2, true, "按帮助键会显示游戏提示"}, {3, false, ""}};
  // Entry adds one to the stored count, so these are plays 1, 3 and 4: the hint shows up to the
  // third play and is gone at the fourth. The English setting does not change its text.
  for (const auto& c : cases) {
    freshWorld();
    SCOPED_TRACE(c.storedPlays);
    Main::envData stored;
    stored.playCount = c.storedPlays;
    SaveData::SetClass("env1", stored);
    start();
    Main::English = c.english;
    Main::AdFlag = true;
    ASSERT_TRUE(engine::ui::click("/Canvas/TopMenu/Button1"));
    world->step();
    EXPECT_EQ(text("/Canvas/Game/Message"), c.message);
  }
}

}  // namespace
