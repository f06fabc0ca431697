/*
 * Follows a mission through its states: 0 for not achieved, 1 for achieved and 2 for paid.
 * SetMissionComplete moves an entry from 0 to 1, and GetMissionReward moves one from 1 to 2 and
 * pays the player. Each change is checked in the record in memory, in the saved copy, in the
 * sound, in the message and floating text, and in the mission window's row. Loading a saved record
 * and the money paid for an advert are covered at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/director/save_data.h"
#include "tests/game/social/opinions_fixture.h"

namespace test {
namespace {

const engine::Vec4 kYellow(1, 1, 0, 1);
const engine::Vec4 kGreen(0, 1, 0, 1);

// The first students with the player among them, and the principal in the teacher room.
class Missions : public OpinionsTest {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(OpinionsTest::makeWorld());
    spawnAs(people::principal, kind::principal);
    world->step();
    person(people::principal).distCamera = 0;
    player().distCamera = 0;
    put(people::player, 0, 10);
    // There are 25 rows in the window but 50 entries in the record, so an index can fit the record
    // and still have no row.
    ASSERT_EQ(static_cast<int>(main->mission.size()), 25);
    // Building the world may have left progress, sounds or floating texts behind; clearing them
    // lets the tests count only what they cause themselves.
    main->mis1 = Main::missionData{};
    engine::Audio::clearPlays();
    clearFloating();
  }
  Character& player() { return person(people::player); }
  // The placeholder makes a missing line fail as a readable text mismatch instead of a null
  // access.
  std::string message() { return player().gameMessage ? player().gameMessage->text() : "<no message line>"; }
  // n counts from 0, while the text in the row counts from 1.
  std::string row(int n) {
    auto* label = main->mission.at(n)->child("Text");
    return label ? label->getComponent<engine::ui::Text>()->text() : "<no row text>";
  }
  // Only the mission clip is counted, so other sounds in the scene don't disturb the result.
  int missionSounds() {
    int n = 0;
    for (const auto& p : engine::Audio::plays()) n += p.clip == main->se29;
    return n;
  }
  // Reads the saved copy and not mis1, which is how a test notices a change that was made in
  // memory but never saved. With nothing saved it gives a default record.
  Main::missionData stored() { return SaveData::GetClass("mis1", Main::missionData{}); }
};

TEST_F(Missions, AchievingShowsSoundsAndStoresOnce) {
  struct Case {
    bool english;
    const char* message;
    const char* floating;
    const char* row;
  } cases[] = {
      {true, "You achieved #1 mission\"Sitdown my seat\"\nYou can get rewards from Principal", "#1 任务",
       "#1. Sitdown my seat [Get Reward Possible] Reward:$5 5GP"},
      {false, "你完成了 #1 任务\"坐到自己的座位上\"\n你可以从校长那里领取奖励", "#1 任务完成",
       "#1. 坐到自己的座位上 [达成:可领取报酬] 报酬:500元 5GP"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.english);
    Main::English = k.english;
    main->mis1 = Main::missionData{};
    // The saved copy is reset along with the one in memory, otherwise the second language would
    // find the mission already stored as achieved.
    main->missionSave();
    engine::Audio::clearPlays();
    clearFloating();
    main->SetMissionComplete(0);
    EXPECT_EQ(main->mis1.locked[0], 1);
    EXPECT_EQ(stored().locked[0], 1);
    EXPECT_EQ(missionSounds(), 1);
    EXPECT_EQ(message(), k.message);
    EXPECT_EQ(row(0), k.row);
    const auto made = floating();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].text, k.floating);
    EXPECT_EQ(made[0].colour, kYellow);
    EXPECT_EQ(made[0].over, people::player);

    // Reported again, achieved or paid: nothing is played, shown or stored.
    for (int state : {1, 2}) {
      main->mis1.locked[0] = state;
      // The saved record is blanked while memory holds state 1 or 2. If the repeated call saved
      // anything, the stored entry would no longer be 0.
      SaveData::SetClass("mis1", Main::missionData{});
      player().showMessage("");
      clearFloating();
      main->SetMissionComplete(0);
      EXPECT_EQ(main->mis1.locked[0], state);
      EXPECT_EQ(stored().locked[0], 0);
      // The plays are not cleared inside this loop, so the count stays at the one sound from the
      // first report.
      EXPECT_EQ(missionSounds(), 1);
      EXPECT_EQ(message(), "");
      EXPECT_TRUE(floating().empty());
    }
  }
}

// Missions 0 and 24 are valid but blocked by auto play. The others have no row: -1 lies below the
// list, and 25 to 49 fit the 50 entries but not the 25 rows. Mission 24 succeeds once auto play is
// off, which shows that the last row is included.
TEST_F(Missions, AutoPlayAndNumbersWithoutARowAchieveNothing) {
  struct Case {
    int no;
    bool autoPlay;
  } cases[] = {{0, true}, {24, true}, {-1, false}, {25, false}, {29, false}, {30, false}, {49, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.no);
    Main::Auto = k.autoPlay;
    main->SetMissionComplete(k.no);
    EXPECT_EQ(main->mis1.locked, std::vector<int>(50, 0));
    EXPECT_EQ(stored().locked, std::vector<int>(50, 0));
    EXPECT_EQ(missionSounds(), 0);
    EXPECT_EQ(message(), "");
    EXPECT_TRUE(floating().empty());
  }
  Main::Auto = false;
  main->SetMissionComplete(24);
  EXPECT_EQ(main->mis1.locked[24], 1);
}

TEST_F(Missions, ThePrincipalPaysTheLowestAchievedMissionPerCall) {
  Main::English = true;
  // Achieved in the order 3, 5, 0 but paid as 0, 3, 5: the principal goes by mission number, not
  // by the time of achieving.
  main->SetMissionComplete(3);
  main->SetMissionComplete(5);
  main->SetMissionComplete(0);
  const int money = player().money;
  struct Pay {
    int mission;
    int money, gp;
    const char* message;
    const char* floating;
    const char* row;
  } pays[] = {
      {0, 500, 5, "You got #1mission\"Sitdown my seat\" \n achievement reward $5 and 5GP", "+$5",
       "#1. Sitdown my seat [Complete] Reward:$5 5GP"},
      {3, 500, 5, "You got #4mission\"Buy sweet at the school store\" \n achievement reward $5 and 5GP", "+$5",
       "#4. Buy sweet at the school store [Complete] Reward:$5 5GP"},
      {5, 1000, 10, "You got #6mission\"Steal someone's sweet\" \n achievement reward $10 and 10GP", "+$10",
       "#6. Steal someone's sweet [Complete] Reward:$10 10GP"},
  };
  // A new record starts with 50 points, so the stored totals run 55, 60, 70. Money is kept in
  // units a hundred times smaller than the English texts show: 500 is added and "$5" is displayed.
  int paid = 0, gp = 50;
  for (const Pay& p : pays) {
    SCOPED_TRACE(p.mission);
    engine::Audio::clearPlays();
    clearFloating();
    // The principal's speech is blanked so that "Congrats" must come from this call.
    person(people::principal).showTalkText("");
    main->GetMissionReward();
    paid += p.money;
    gp += p.gp;
    EXPECT_EQ(main->mis1.locked[p.mission], 2);
    EXPECT_EQ(player().money, money + paid);
    EXPECT_EQ(main->mis1.GP, gp);
    EXPECT_EQ(stored().GP, gp);
    EXPECT_EQ(stored().locked[p.mission], 2);
    EXPECT_EQ(missionSounds(), 1);
    EXPECT_EQ(message(), p.message);
    EXPECT_EQ(row(p.mission), p.row);
    EXPECT_EQ(person(people::principal).fukidasi->text(), "Congrats");
    // The points follow the money inside the floating-text spacing and are dropped.
    const auto made = floating();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].text, p.floating);
    EXPECT_EQ(made[0].colour, kYellow);
  }
  // Nothing left to pay: nothing happens at all.
  engine::Audio::clearPlays();
  player().showMessage("");
  main->GetMissionReward();
  EXPECT_EQ(player().money, money + paid);
  EXPECT_EQ(main->mis1.GP, gp);
  EXPECT_EQ(missionSounds(), 0);
  EXPECT_EQ(message(), "");
}

// The Chinese texts show the stored amount undivided, so 1000 appears as 1000元 where English has
// $10.
TEST_F(Missions, RewardInChinese) {
  main->SetMissionComplete(5);
  const int money = player().money;
  clearFloating();
  main->GetMissionReward();
  EXPECT_EQ(player().money, money + 1000);
  EXPECT_EQ(message(), "#6任务『偷走某人的零食』\n达成报酬1000元10GP收到");
  EXPECT_EQ(row(5), "#6. 偷走某人的零食 [达成] 报酬:1000元 10GP");
  EXPECT_EQ(person(people::principal).fukidasi->text(), "恭喜");
  const auto made = floating();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].text, "+1000元");
}

// setMissionLang rewrites the rows from the record and the current language, so changing the
// language or the states directly shows nothing until it is called. Rows 15, 17 and 20 have no
// mission text and show the same placeholder in both languages.
TEST_F(Missions, TheOpenWindowListsEveryRowWithItsState) {
  main->mis1.locked[1] = 1;
  main->mis1.locked[2] = 2;
  struct Case {
    bool english;
    int n;
    const char* text;
  } cases[] = {
      {true, 5, "#6. Steal someone's sweet [Not Achieved] Reward:$10 10GP"},
      {true, 1, "#2. Take the lesson to the end [Get Reward Possible] Reward:$5 5GP"},
      {true, 2, "#3. Praise someone [Complete] Reward:$5 5GP"},
      {true, 24, "#25. Intelligence exceeds 100 [Not Achieved] Reward:$30 30GP"},
      {false, 5, "#6. 偷走某人的零食 [未达成] 报酬:1000元 10GP"},
      {false, 1, "#2. 上课直到最后 [达成:可领取报酬] 报酬:500元 5GP"},
      {false, 2, "#3. 称赞某人 [完成] 报酬:500元 5GP"},
      {true, 15, "[未找到]"},
      {true, 17, "[未找到]"},
      {true, 20, "[未找到]"},
      {false, 15, "[未找到]"},
      {false, 17, "[未找到]"},
      {false, 20, "[未找到]"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    Main::English = k.english;
    main->setMissionLang();
    EXPECT_EQ(row(k.n), k.text);
  }
  // The last case ran with English off, so the heading is expected in Chinese.
  auto* header = main->canvas->child("Mission/Text");
  ASSERT_TRUE(header);
  EXPECT_EQ(header->getComponent<engine::ui::Text>()->text(), "在职工室里，校长会给你报酬。");
}

TEST_F(Missions, AWatchedAdvertPaysTwoThousand) {
  for (bool english : {true, false}) {
    Main::English = english;
    const int money = player().money;
    clearFloating();
    main->AddMoney();
    EXPECT_EQ(player().money, money + 2000);
    const auto made = floating();
    ASSERT_EQ(made.size(), 1u);
    // This text is the same in both languages and shows the full amount; green sets it apart from
    // the yellow mission rewards.
    EXPECT_EQ(made[0].text, "+2000元");
    EXPECT_EQ(made[0].colour, kGreen);
  }
}

// Loading repairs the list but keeps the points. States outside 0 to 2 become 0, so {7, -1, 2, 3,
// 1} loads as {0, 0, 2, 0, 1}; 60 entries are cut to 50, and a short or empty list is filled up
// with zeros.
TEST_F(Missions, ALoadedRecordHasFiftyEntriesOfKnownStates) {
  struct Case {
    std::vector<int> stored;
    std::vector<int> first;  // the first entries as loaded; the rest are open
  } cases[] = {
      {{7, -1, 2, 3, 1}, {0, 0, 2, 0, 1}},
      {std::vector<int>(60, 1), std::vector<int>(50, 1)},
      {{}, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.stored.size());
    Main::missionData record;
    record.GP = 70;
    record.locked = k.stored;
    SaveData::SetClass("mis1", record);
    main->missionLoad();
    EXPECT_EQ(main->mis1.GP, 70);
    std::vector<int> expected = k.first;
    // The cases list only the leading entries, and the rest must have been loaded as 0.
    expected.resize(50, 0);
    EXPECT_EQ(main->mis1.locked, expected);
  }
}

}  // namespace
}  // namespace test
