/*
 * Checks what one call of updateStatusText works out: the label's first line with day, activity
 * and time, its second line with head counts, and the music mode. Tests set the clock, flags and
 * people, make the call and read StatusText, stuCount or BGMmode. The language and platform
 * switches are static in Main, so each table row sets the ones it depends on. The last test lets
 * the world step on its own to reach the first morning.
 */
#include "engine/ui/text.h"
#include "game/vocab/clock_time.h"
#include "tests/game/director/clock_fixture.h"

namespace test {
namespace {

using st = ScheduleStates;

struct Language {
  bool english, spanish;
};
// Spanish needs both flags. Its lines keep the English ordinals and weekday names, while the
// activity words are Spanish.
constexpr Language kChinese{false, false}, kEnglish{true, false}, kSpanish{true, true};

// Days count from 0 with day 0 a Monday. Day 9 is shown as day 10, and 9 % 7 = 2 makes it a
// Wednesday.
struct LineCase {
  Language lang;
  int day;
  float clock;
  int period, phase;
  const char* firstLine;
};

// Without a line break find returns npos, and substr then gives the whole text.
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST_F(ClockTest, StatusLineSaysDayWeekdayActivityAndTime) {
  // The phase alone does not fix the activity word: afterSchool reads as Holiday on days 5 and 20,
  // as Morning at 03:00 and as after school at 22:13. Lesson numbers run one behind the period, so
  // period 3 is "#2". Seconds are dropped, not rounded: 08:31:40 shows 08:31.
  const LineCase cases[] = {
      {kChinese, 0, at(7), 1, st::gotoSchool, "第1天(周一) 早上 07:00"},
      {kChinese, 9, at(7), 1, st::gotoSchool, "第10天(周三) 早上 07:00"},
      {kEnglish, 0, at(7), 1, st::gotoSchool, "1st day(Mon) Morning 07:00"},
      {kEnglish, 2, at(9, 12), 3, st::gotoClassRoom, "3rd day(Wed) Study #2 09:12"},
      {kChinese, 2, at(9, 12), 3, st::gotoClassRoom, "第3天(周三) 上课中 #2 09:12"},
      {kEnglish, 5, at(10), 1, st::afterSchool, "6th day(Sat) Holiday 10:00"},
      {kEnglish, 20, at(10), 1, st::afterSchool, "21th day(Sun) Holiday 10:00"},
      {kSpanish, 1, at(14, 35), 8, st::cleanSchool, "2nd 星期(Tue) hora de limpieza 14:35"},
      {kSpanish, 2, at(9, 12), 3, st::gotoClassRoom, "3rd 星期(Wed) Clase #2 09:12"},
      {kSpanish, 5, at(10), 1, st::afterSchool, "6th 星期(Sat) Festivo 10:00"},
      {kSpanish, 1, at(8, 31) + 40, 2, st::finStudy, "2nd 星期(Tue) tiempo libre 08:31"},
      {kEnglish, 1, at(11, 30), 5, st::gotoShop, "2nd day(Tue) LunchTime 11:30"},
      {kChinese, 1, at(11, 30), 5, st::gotoShop, "第2天(周二) 午休 11:30"},
      {kEnglish, 1, at(18, 20), 10, st::finStudyAll, "2nd day(Tue) AfterSchool 18:20"},
      {kSpanish, 1, at(16, 40), 9, st::finStudyAll, "2nd 星期(Tue) hora de ir al club 16:40"},
      {kEnglish, 3, at(3), 0, st::afterSchool, "4th day(Thu) Morning 03:00"},
      {kChinese, 3, at(22, 13) + 20, 11, st::afterSchool, "第4天(周四) 放学后 22:13"},
      {kEnglish, 0, at(9, 1) + 40, 3, st::allSchoolMeetings, "1st day(Mon) AllMeetings 09:01"},
      {kChinese, 0, at(10, 1) + 40, 4, st::physicalMeasure, "第1天(周一) 身体测量 10:01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.firstLine);
    Main::English = c.lang.english;
    Main::Spanish = c.lang.spanish;
    setTime(c.day, c.clock, c.period, c.phase);
    main->updateStatusText();
    EXPECT_EQ(firstLine(main->StatusText->text()), c.firstLine);
  }
}

// A force with nobody present is left out, except in the iOS row, where "Zom0" appears beside two
// police. spanish comes last with a default so that most rows can omit it.
struct CountCase {
  bool english, iOS;
  int police, zombies;
  const char* counts;
  bool spanish = false;
};

TEST_F(ClockTest, CountLineNamesOnlyThePresentForces) {
  // The director's creation made students 0 to 2; the count line follows the first.
  const CountCase cases[] = {
      {false, false, 0, 0, "\n学生3 教师0"},          {true, false, 0, 0, "\nStu3 Tea0"},
      {false, false, 2, 0, "\n学生3 教师0 警察2"},    {true, true, 2, 0, "\nStu3 Tea0 Pol2 Zom0"},
      {true, false, 0, 1, "\nStu3 Tea0 Zom1"},        {false, false, 2, 1, "\n学生3 教师0 警察2 僵尸1"},
      {true, false, 0, 1, "\nEst3 Prof0 Zom1", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.counts);
    Main::English = c.english;
    Main::Spanish = c.spanish;
    Main::iOS = c.iOS;
    // People from earlier rows stay in the list, so new numbers start at its current end.
    int n = static_cast<int>(Main::ch.size());
    std::vector<int> added;
    for (int k = 0; k < c.police; ++k) added.push_back(n), add(n++, 45);
    for (int k = 0; k < c.zombies; ++k) added.push_back(n), add(n++, 50);
    main->updateStatusText();
    const std::string& text = main->StatusText->text();
    // Cuts from the line break itself, which is why the expected texts begin with one.
    EXPECT_EQ(text.substr(text.find('\n')), c.counts);
    for (int k : added) person(k).isExit = true;  // gone people are not counted
  }
}

TEST_F(ClockTest, CensusSkipsInertStudentsAndCountsDelinquents) {
  add(3, kind::badGirl);
  add(4, kind::student);
  main->env1.studentMax = 1;  // person 4, above the count, stays inert; the player always takes part
  main->updateStatusText();
  // Of the five people, 0, 1, the player and the delinquent 3 count; student 4 does not.
  EXPECT_EQ(Main::stuCount, 4);
  main->env1.studentMax = -1;
  person(0).isDead = true;
  main->updateStatusText();
  // Again 4, but of different people: with -1 person 4 joins in, while the dead person 0 drops
  // out.
  EXPECT_EQ(Main::stuCount, 4);
}

TEST_F(ClockTest, MusicModeFollowsTheGreatestDanger) {
  // Each step adds a condition without clearing the earlier ones, so the test also fixes the
  // ranking: zombies outrank a capture, playMusic 1 outranks zombies, and game over outranks them
  // all.
  Character& officer = add(3, kind::vuruzu);
  officer.state = st::gotoCapture;
  main->updateStatusText();
  EXPECT_EQ(main->BGMmode, 1);
  Main::isZombie = true;
  main->updateStatusText();
  EXPECT_EQ(main->BGMmode, 2);
  main->playMusic = 1;
  main->updateStatusText();
  EXPECT_EQ(main->BGMmode, 4);
  Main::isGameOver = true;
  main->updateStatusText();
  EXPECT_EQ(main->BGMmode, 5);
  Main::isGameOver = Main::isZombie = false;
  main->playMusic = -1;
  // The officer has to leave the capture state too, so that only the player's position is left to
  // choose the mode.
  officer.state = st::freetime;
  Main::ch[people::player]->transform().setPosition(engine::Vec3(0, 0, -190));  // on the beach
  main->updateStatusText();
  EXPECT_EQ(main->BGMmode, 3);
}

TEST_F(ClockTest, SplitScreenAndHiddenUiEmptyTheLabel) {
  Main::vr = 1;
  main->updateStatusText();
  EXPECT_EQ(main->StatusText->text(), "");
  Main::vr = 0;
  main->UImode = 1;
  main->updateStatusText();
  EXPECT_EQ(main->StatusText->text(), "");
  EXPECT_EQ(Main::stuCount, 3);  // the census still ran
}

TEST_F(ClockTest, NewGameStartsOnMondayMorningWithTheWholeSchool) {
  static const int kRest[] = {2, 3, 4, 40, 40, 47, 47, 48, 49, 46, 5, 46, 47, 44, 47, 45, 45};
  // Continues after the people already made: up to 47 kind 0, then six of kind 1, then the 17
  // entries of kRest for 54 to 70.
  for (int n = static_cast<int>(Main::ch.size()); n < 71; ++n) add(n, n < 48 ? 0 : n < 54 ? 1 : kRest[n - 54]);
  // Starts with no phase, so it is the two steps that must bring the state to gotoSchool.
  setTime(0, at(7), 0, -1);
  world->step(2);
  EXPECT_EQ(main->state, st::gotoSchool);
  main->updateStatusText();
  EXPECT_EQ(main->StatusText->text(), "第1天(周一) 早上 07:00\n学生34 教师10 警察2");
}

}  // namespace
}  // namespace test
