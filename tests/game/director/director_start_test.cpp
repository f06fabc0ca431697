/*
 * Runs the director's creation and start steps on an empty or prepared save store and checks what
 * they leave behind: the stored record, the first people, the menus and captions, the unlocked
 * items and the state of play. Anything the start should find has to be written with
 * SaveData::SetClass before start(), because the record is read during it. Tests of later
 * behaviour call start() first and then the director's methods directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/date.h"
#include "engine/core/log.h"
#include "engine/render/light.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/director/save_data.h"
#include "tests/game/director/director_fixture.h"

namespace {

using test::DirectorTest;

TEST_F(DirectorTest, FirstStartWithAnEmptyStoreShowsTheTopMenuWithThreePeople) {
  // The start stamps the record with the current time, so the clock is read on both sides of it
  // and the stamp has to lie between the two.
  const int64_t before = engine::secondsSince1970();
  start();
  const int64_t after = engine::secondsSince1970();

  EXPECT_EQ(main->env1.playCount, 1);
  EXPECT_EQ(main->env1.hairNo, Main::envData{}.hairNo);
  EXPECT_EQ(main->env1.studentMax, Main::envData{}.studentMax);
  EXPECT_GE(main->env1.kujiTimer2, before);
  EXPECT_LE(main->env1.kujiTimer2, after);
  // The size has to hold before the loop below may index the three people.
  ASSERT_EQ(Main::chcc.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Main::chcc[i]) << "person " << i;
  EXPECT_EQ(player()->fname, 23);
  EXPECT_EQ(player()->lname, 103);
  EXPECT_EQ(main->day, 0);
  // 25200 is 7 × 3600, seven in the morning.
  EXPECT_FLOAT_EQ(main->datetime, 25200);
  EXPECT_EQ(main->state, -1);
  EXPECT_TRUE(main->loadComplete);
  EXPECT_TRUE(main->isTopMenu);

  EXPECT_TRUE(shown("/Canvas/TopMenu"));
  for (const char* w : {"SetupMenu", "Move", "Game", "Kakunin", "Mission", "SmartPhone", "Chat", "Ghost", "Kuji",
                        "HairColor", "Talk", "LOADING"})
    EXPECT_FALSE(shown((std::string("/Canvas/") + w).c_str())) << w;
}

TEST_F(DirectorTest, CaptionsAreWrittenAtStart) {
  start();
  struct Case {
    const char* path;
    const char* caption;
  } cases[] = {
      {"/Canvas/TopMenu/Button4/Text", "<< 服装"},
      {"/Canvas/TopMenu/Button12/Text", "(B)新游戏"},
      {"/Canvas/TopMenu/Button20/Text", "学生人数\n34"},  // the stored 30 reads 34
      {"/Canvas/TopMenu/Button18/Text", "女生1"},
  };
  for (const auto& c : cases) {
    auto* t = world->find(c.path)->getComponent<engine::ui::Text>();
    EXPECT_EQ(t->text(), c.caption) << c.path;
  }
  // A hidden window keeps what it was given while it was shown.
  main->SetActive(main->canvas.get(), "Move", true);
  // find() passes over hidden objects, so the window is shown before its text is looked up.
  EXPECT_EQ(world->find("/Canvas/Move/Button59/Text")->getComponent<engine::ui::Text>()->text(), "休假日");
}

TEST_F(DirectorTest, TheUniqueIdentityIsDrawnOnlyWhenTooShortAndNeverLogged) {
  const std::string alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  struct Case {
    const char* stored;
    bool replaced;
  } cases[] = {{"", true}, {"ab", true}, {"abc", false}, {"Zq9xy", false}};
  // The limit is three characters: "ab" is replaced, while "abc" just passes and is kept, as is a
  // longer one.
  for (const auto& c : cases) {
    // The start step runs once in a world's life, so each case needs a new world before its record
    // is stored.
    freshWorld();
    SCOPED_TRACE(c.stored);
    Main::envData stored;
    stored.uniqueStr = c.stored;
    SaveData::SetClass("env1", stored);
    start();
    const std::string id = main->env1.uniqueStr;
    if (c.replaced) {
      ASSERT_EQ(id.size(), 3u);
      for (char ch : id) EXPECT_NE(alphabet.find(ch), std::string::npos);
      EXPECT_EQ(SaveData::GetClass("env1", Main::envData{}).uniqueStr, id);  // stored at once
    } else {
      EXPECT_EQ(id, c.stored);
    }
    // Only lines about the identity are searched, because three random characters could turn up by
    // chance in an unrelated one.
    for (const auto& e : engine::log::entries())
      if (e.text.find("unique") != std::string::npos) {
        EXPECT_EQ(e.text.find(id), std::string::npos) << e.text;
      }
    // Without such a line the loop above would have checked nothing.
    EXPECT_TRUE(engine::log::contains("unique"));
  }
}

TEST_F(DirectorTest, UnlockedLookItemsCountOnlyWithinTheIconTable) {
  Main::envData stored;
  stored.lockItem[0] = 1;   // NekoMimi01
  stored.lockItem[44] = 1;  // Ponny
  stored.lockItem[69] = 1;  // beyond the icons
  stored.lockItem[10] = 1;  // code 12: no item, no icon
  SaveData::SetClass("env1", stored);
  start();
  // Four flags are stored but only entries 0 and 44 count: 69 lies past the icons and 10 belongs
  // to no item.
  EXPECT_EQ(Main::unLockCount, 2);
  EXPECT_EQ(main->LockItems[0]->sprite, main->UnLockSprite);
  EXPECT_EQ(main->LockItems[1]->sprite, main->LockSprite);
  EXPECT_TRUE(engine::log::contains("UnLock=2"));
}

TEST_F(DirectorTest, TheContentGateOpensOnRestrictedPlatformsAfterSevenPlaysAndTwoUnlocks) {
  start();
  struct Case {
    bool iOS;
    int plays;
    int unlocked;
    bool open;
  } cases[] = {{false, 1, 0, true}, {true, 7, 1, false}, {true, 7, 2, true}, {true, 6, 5, false}};
  // Both limits are inclusive and both must be met: 7 plays with 2 unlocks open the gate, while 7
  // with 1 and 6 with 5 leave it shut. Off the restricted platforms neither number matters.
  for (const auto& c : cases) {
    Main::iOS = c.iOS;
    main->env1.playCount = c.plays;
    Main::unLockCount = c.unlocked;
    EXPECT_EQ(main->caniOS(), c.open) << c.iOS << " " << c.plays << " " << c.unlocked;
  }
}

TEST_F(DirectorTest, PlaySetUpFreesTheSeatsBindsTheClocksAndSwitchesTheLightsOff) {
  start();
  main->gameInit();
  ASSERT_EQ(main->FreeSeats.size(), 37u);
  for (int j = 0; j < 37; ++j) {
    // -1 marks a seat with nobody in it, in both tables.
    EXPECT_EQ(main->FreeSeats[j], -1);
    EXPECT_EQ(main->sittingSeat[j], -1);
  }
  EXPECT_EQ(main->Toilet01, -1);
  EXPECT_TRUE(main->Toilet01Pos);
  // An entry in the list can be null, so only the hands really found are counted, and at least one
  // is needed.
  int hands = 0;
  for (const auto& h : main->ClockLong2) hands += h ? 1 : 0;
  EXPECT_GT(hands, 0);
  EXPECT_FALSE(main->LightFlag);
  // Objects in the list without a Light component are skipped; the others must be dark by their
  // intensity, not only by the flag.
  for (const auto& o : main->lights)
    if (auto* l = o->getComponent<engine::render::Light>()) {
      EXPECT_FLOAT_EQ(l->intensity(), 0);
    }
}

}  // namespace
