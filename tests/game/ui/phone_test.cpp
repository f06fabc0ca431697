// The phone's contacts list, calls and the timelines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "game/director/save_data.h"
#include "game/vocab/activities.h"
#include "game/vocab/clock_time.h"
#include "game/vocab/windows.h"
#include "tests/game/ui/play_screen_fixture.h"

namespace {

using Phone = test::PlayScreenTest;

// Gives the row's active buttons in the order the search finds them. Tests pick buttons by index,
// so a change in that order changes what they click.
std::vector<engine::ui::Button*> buttonsOf(engine::SceneObject* row) {
  std::vector<engine::ui::Button*> shown;
  for (auto* b : row->getComponentsInChildren<engine::ui::Button>(true))
    if (b->object().activeSelf()) shown.push_back(b);
  return shown;
}

TEST_F(Phone, ContactsListTheFirstElevenByNumberAndNeverThePlayer) {
  for (int n = 3; n < 16; ++n) add(n, kind::student);
  world->step();
  // Sixteen numbers are marked as contacts. Leaving out the player, 2, gives fifteen, of which the
  // list shows the first eleven, so 12 to 15 do not appear.
  for (int n = 0; n < 16; ++n) main->env1.email[n] = 1;
  press(window::game, 7);
  press(window::smartPhone, 2);
  const auto list = rows();
  ASSERT_EQ(list.size(), 11u);
  const int want[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  for (size_t i = 0; i < list.size(); ++i) {
    // rfind with position 0 can match just at the start, so this is a prefix test; the rest of the
    // row is left open.
    EXPECT_EQ(rowText(list[i]).rfind(main->getName(want[i]) + " Class", 0), 0u) << rowText(list[i]);
    EXPECT_EQ(buttonsOf(list[i]).size(), 2u);
  }
  EXPECT_TRUE(Main::pause);
}

TEST_F(Phone, AContactLineNamesClassNumberClubAndLover) {
  add(10, kind::student).clubNo = activity::tennis;
  add(11, kind::student).clubNo = activity::councilPresident;
  add(48, kind::classTeacher).lover = people::player;
  world->step();
  person(10).lover = people::player;
  for (int n : {10, 11, 48}) main->env1.email[n] = 1;
  press(window::smartPhone, 2);
  const auto list = rows();
  ASSERT_EQ(list.size(), 3u);
  // The number shown is the person's number plus one, so 10 reads #11. The council president's
  // line has no club name but keeps the space before it, and the teacher's has neither class nor
  // number.
  EXPECT_EQ(rowText(list[0]), main->getName(10) + " Class2 #11 Tennis [Lover]");
  EXPECT_EQ(rowText(list[1]), main->getName(11) + " Class2 #12 ");
  EXPECT_EQ(rowText(list[2]), main->getName(48) + " [Lover]");
}

TEST_F(Phone, DeletingAContactFromItsRowStoresItAndListsTheRest) {
  add(5, kind::student);
  add(6, kind::student);
  world->step();
  main->env1.email[5] = main->env1.email[6] = 1;
  press(window::game, 7);
  press(window::smartPhone, 2);
  world->step();
  ASSERT_EQ(rows().size(), 2u);
  // In a contact's row button 1 deletes. The flag has to be cleared both in the running env1 and
  // in the saved copy, or the contact would be back after loading.
  ASSERT_TRUE(buttonsOf(rows()[0])[1]->click());
  EXPECT_EQ(main->env1.email[5], 0);
  EXPECT_EQ(SaveData::GetClass("env1", Main::envData{}).email[5], 0);
  // The rows are fetched again because the click has changed the list; the earlier pointers may no
  // longer stand for the same contacts.
  const auto list = rows();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(rowText(list[0]).rfind(main->getName(6), 0), 0u);
}

TEST_F(Phone, ACallWritesBothTimelinesAndBringsThePersonOver) {
  // The timeline lines and the answer on the message line are separate texts, each compared whole,
  // so a change in spelling or punctuation fails here.
  const struct {
    bool english;
    const char* mine;
    const char* theirs;
    const char* answer;
  } cases[] = {{true, "Come here", "I'm comming", "\"I'm comming\""}, {false, "来て", "今から行く", "「我现在出发」"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.english);
    freshWorld();
    Main::English = c.english;
    add(5, kind::student);
    world->step();
    main->datetime = at(8, 7);
    press(window::game, 7);
    // For this window the second argument is the number of the person called, not the place of a
    // button.
    press(window::phoneCall, 5);
    // One call writes two lines: the request in the caller's timeline and the reply in the
    // callee's, each naming the other person. Hour and minute are padded to two digits.
    EXPECT_EQ(main->timeLine[people::player][0], std::string(c.mine) + " to:" + main->getName(5) + " 08:07");
    EXPECT_EQ(main->timeLine[5][0], std::string(c.theirs) + " to:" + main->getName(people::player) + " 08:07");
    Character& callee = person(5);
    EXPECT_EQ(callee.state, Character::st::Call);
    EXPECT_EQ(callee.reportNo, people::player);
    // The callee is sent to a place and not to a numbered goal: goalNo is -1 and goalPos lies
    // within 2 units of the player.
    EXPECT_EQ(callee.goalNo, -1);
    EXPECT_LT(engine::distance(callee.goalPos, object(people::player).transform().position()), 2.0f);
    // A call that succeeds also closes the phone and resumes play; the refused calls in the next
    // test leave the game paused.
    EXPECT_FALSE(Main::pause);
    EXPECT_FALSE(windowShown("SmartPhone"));
    EXPECT_EQ(message(), main->getName(5) + c.answer);
  }
}

TEST_F(Phone, NobodyWhoCannotComeIsCalled) {
  const struct {
    const char* why;
    void (*make)(Character&);
  } cases[] = {{"dead", [](Character& c) { c.isDead = true; }},
               {"gone", [](Character& c) { c.isExit = true; }},
               {"stone", [](Character& c) { c.isRocked = true; }},
               {"ice", [](Character& c) { c.isIced = true; }},
               {"zombie", [](Character& c) { c.type = kind::zombified; }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    freshWorld();
    add(5, kind::student);
    world->step();
    c.make(person(5));
    // Taken after the change is made, so the comparison below shows what the call did and not what
    // the setup did.
    const int state = person(5).state;
    press(window::game, 7);
    press(window::phoneCall, 5);
    EXPECT_EQ(person(5).state, state);
    EXPECT_EQ(main->timeLineIndex[people::player], 0);
    EXPECT_TRUE(Main::pause);
  }
  // Nobody was added as 200, and a number with no person behind it has to be ignored as well.
  press(window::phoneCall, 200);
  EXPECT_EQ(main->timeLineIndex[people::player], 0);
}

TEST_F(Phone, ATimelineKeepsTheNewestTwentyAndShowsThemNewestFirst) {
  add(5, kind::student);
  world->step();
  main->datetime = 30;  // just after midnight
  // The 21st line pushes out the first. The array stays oldest first, with line2 at 0 and line21
  // at 19, and timeLineIndex stops at 20.
  for (int i = 1; i <= 21; ++i) main->addTimeline(5, people::player, "line" + std::to_string(i));
  EXPECT_EQ(main->timeLineIndex[5], 20);
  const std::string to = " to:" + main->getName(people::player) + " 00:00";
  EXPECT_EQ(main->timeLine[5][0], "line2" + to);
  EXPECT_EQ(main->timeLine[5][19], "line21" + to);

  press(window::phoneTimeline, 5);
  const auto list = rows();
  ASSERT_EQ(list.size(), 21u);
  EXPECT_EQ(rowText(list[0]), main->getName(5) + " timeline");
  // Row 0 is the title, so the lines begin at row 1. The screen reverses the array: row 1 shows
  // line21 (22 - 1) and row 20 shows line2.
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(rowText(list[i]), "line" + std::to_string(22 - i) + to);
}

TEST_F(Phone, FillersZombiesAndNumbersWithoutARecordAddNothing) {
  add(5, kind::student);
  add(70, kind::student);
  world->step();
  // These three texts are filtered by their wording; the people involved could otherwise have a
  // line written.
  for (const char* filler : {"お話しよう", "buzz-buzz", "ひそひそ"}) main->addTimeline(5, people::player, filler);
  // Person 70 exists but has no timeline, so a line is refused with 70 as writer or as addressee.
  // 71 was never added, and -1 must not be used as an index.
  main->addTimeline(70, people::player, "hello");
  main->addTimeline(5, 70, "hello");
  main->addTimeline(5, 71, "hello");
  main->addTimeline(-1, 5, "hello");
  EXPECT_EQ(main->timeLineIndex[5], 0);
  person(5).type = kind::zombified;
  // A zombie stops a line from either side, as the writer here and as the addressee in the next
  // call.
  main->addTimeline(5, people::player, "hello");
  main->addTimeline(people::player, 5, "hello");
  EXPECT_EQ(main->timeLineIndex[5], 0);
  EXPECT_EQ(main->timeLineIndex[people::player], 0);
}

TEST_F(Phone, ThePlayersOwnTimelineHasNoButtonsAndAnothersCallsShowsAndDeletes) {
  add(5, kind::student);
  world->step();
  main->env1.email[5] = 1;
  main->addTimeline(people::player, 5, "hi");
  press(window::game, 7);
  press(window::smartPhone, 3);
  auto list = rows();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(rowText(list[0]), main->getName(people::player) + " timeline");
  EXPECT_TRUE(buttonsOf(list[0]).empty());

  world->step();
  // Another person's title row carries three buttons: 0 calls, 1 shows this timeline again and 2
  // deletes the contact. The player's own row has none.
  press(window::phoneTimeline, 5);
  list = rows();
  ASSERT_EQ(list.size(), 1u);
  auto buttons = buttonsOf(list[0]);
  ASSERT_EQ(buttons.size(), 3u);
  ASSERT_TRUE(buttons[1]->click());  // this timeline again
  world->step();
  ASSERT_EQ(rows().size(), 1u);
  buttons = buttonsOf(rows()[0]);
  ASSERT_TRUE(buttons[2]->click());  // delete the contact
  EXPECT_EQ(main->env1.email[5], 0);
  world->step();
  press(window::phoneTimeline, 5);
  // The call still works after the contact is deleted, since it goes by the person's number and
  // not by the contact flag.
  ASSERT_TRUE(buttonsOf(rows()[0])[0]->click());  // call
  EXPECT_EQ(person(5).state, Character::st::Call);
  // The single line is the reply to the call. The earlier "hi" was written to the player's
  // timeline and does not count here.
  EXPECT_EQ(main->timeLineIndex[5], 1);
}

}  // namespace
