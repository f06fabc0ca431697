// The information panel's text in its three languages.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/format.h"
#include "game/vocab/activities.h"
#include "tests/game/social/opinions_fixture.h"

namespace test {
namespace {

// The panel's text depends on many fields of the person shown, so the fixture pins them all to
// known values. Each test then changes a few, picks a language and compares the text that the
// player, as viewer, gets from information0.
class InformationPanel : public OpinionsTest {
 protected:
  void makeWorld() override {
    // Stops here if the base world failed to build, since the lines below use its people and
    // director.
    ASSERT_NO_FATAL_FAILURE(OpinionsTest::makeWorld());
    spawnAs(people::firstClassTeacher, kind::classTeacher);
    world->step();
    // One entry for each club, with -1 for no leader. Zero would not do, because it is a person's
    // number.
    main->leaders.assign(10, -1);
    for (int n : {5, people::player, people::firstClassTeacher}) plain(person(n));
  }
  // Known values for every number the panel shows.
  static void plain(Character& c) {
    // The figures are chosen to show the rounding to one decimal: 12.34 appears as 12.3 and 56.78
    // as 56.8. Money of 1234 appears as $12.3 in English and Spanish but as the whole 1234 in
    // Chinese.
    c.inteli = 12.34f;
    c.power = 56.78f;
    c.hp = 80;
    c.hpMax = 100;
    c.hungry = 10;
    c.urine = 20;
    c.o2 = 100;
    c.money = 1234;
    c.emotion = 5;
    c.lover = -1;
    c.clubNo = activity::none;
    c.LoveMaxNo = c.HateMaxNo = c.LovedMaxNo = c.HatedMaxNo = -1;
    c.LoveMax = c.HateMax = c.LovedMax = c.HatedMax = 0;
    c.TotalEval = c.AVGEval = 0;
    c.goodRumorNo = c.badRumorNo = -1;
    c.state = Character::st::freetime;
    std::fill(c.reputation.begin(), c.reputation.end(), 0.0f);
  }
  // Spanish needs both flags on, English only the first, and Chinese is what remains when both are
  // off.
  static void language(bool english, bool spanish) {
    Main::English = english;
    Main::Spanish = spanish;
  }
  Character& viewer() { return person(people::player); }
  std::string panel(int n) { return viewer().information0(n); }
  std::string name(int n) { return viewer().getName(n); }
  // Formatted in the same way as the panel does it, so that the expected texts do not depend on
  // where the people happen to stand.
  std::string distance(int n) { return engine::text::custom(viewer().getDistance(n), "0.0"); }
  static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

// Compares the whole panel, so each label, space and line break is fixed. Person 5 shows as #6,
// because the shown number is one above the index. Spanish translates only some of the labels, and
// Chinese has an empty line before the state.
TEST_F(InformationPanel, AStudentInEachLanguage) {
  language(true, false);
  EXPECT_EQ(panel(5), name(5) +
                          "'s information\n\n#6 Class 1 Club:none\nInteligence:12.3 Power:56.8 H.P:80/100\n"
                          "Hungry:10.0 Pee:20.0 O2:100.0\n$12.3 Emotion:5.0\nThe most like:none\nThe most hate:none\n"
                          "The most being liked:none\nThe most being hated:none\nTotal Eval:0.0 Avg Eval0.0\n"
                          "eval for you:0.0 Distance:" +
                          distance(5) + "\nstate:freetime");
  language(true, true);
  EXPECT_EQ(panel(5), name(5) +
                          "'s information\n\n#6 Class 1 Club:none\nInteligencia:12.3 Poder:56.8 H.P:80/100\n"
                          "Hambre:10.0 Pipí:20.0 O2:100.0\n $12.3 Emotion:5.0\nel que mas gusta:none\n"
                          "el mas odia:none\nel que más gustado:none\nel que más odiado:none\n"
                          "Total Eval:0.0 Avg Eval0.0\neval for you:0.0 Distancia:" +
                          distance(5) + "\nstate:freetime");
  language(false, false);
  EXPECT_EQ(panel(5), name(5) +
                          "的资料\n\n学籍号码#6 班级:1班 社团：无\n智力:12.3 体力:56.8 HP:80/100\n"
                          "饥饿值:10.0 厕所:20.0 O2:100.0\n1234元 情绪:5.0\n喜欢的人:无\n讨厌的人:无\n"
                          "喜欢你的人:无\n讨厌你的人:无\n综合评价:0.0 平均评价0.0\n对你的评价:0.0 距离:" +
                          distance(5) + "\n\n状态:freetime");
}

TEST_F(InformationPanel, ATeacherShowsItsClassInPlaceOfNumberAndClub) {
  const int t = people::firstClassTeacher;
  language(true, false);
  // rfind with position 0 gives 0 only when the text starts with the expected part, so this is a
  // test of the beginning and not a search.
  EXPECT_EQ(panel(t).rfind(name(t) + "'s information\n\nTeacher class1\nInteligence:12.3", 0), 0u) << panel(t);
  language(true, true);
  EXPECT_TRUE(has(panel(t), "\n\nMaestro class1\nInteligencia:")) << panel(t);
  language(false, false);
  EXPECT_TRUE(has(panel(t), "的资料\n\n教师 班主任:1班\n智力:")) << panel(t);
}

TEST_F(InformationPanel, ThePlayerShowsPointsAndKillCountsButNoOpinionOfItselfOrActivity) {
  main->mis1.GP = 70;
  main->env1.zombieKillerCount = 3;
  Main::humanKillerCount = 1;
  language(true, false);
  const std::string p = panel(people::player);
  EXPECT_TRUE(has(p, "\n$12.3 70GP Emotion:5.0\n")) << p;
  EXPECT_FALSE(has(p, "eval for you"));
  EXPECT_FALSE(has(p, "state:"));
  // Taking everything from "Total Eval" to the end shows that nothing else stands between the
  // averages and the kill counts.
  EXPECT_EQ(p.substr(p.find("Total Eval")), "Total Eval:0.0 Avg Eval0.0\n\nzombie killer count:3\nassassinations:1");
  // With Auto on, the player's own activity is shown too, and its line replaces the empty one. The
  // flag stays on for the Chinese check below.
  Main::Auto = true;
  EXPECT_TRUE(has(panel(people::player), "Avg Eval0.0\nstate:freetime\nzombie killer count:3"));
  language(false, false);
  EXPECT_TRUE(has(panel(people::player), "\n状态:freetime\n累计击退僵尸数:3\n暗杀成功数:1"));
}

TEST_F(InformationPanel, ADoubleClubLeaderShowsLeaderTwice) {
  Character& c = person(5);
  // Person 5 leads two clubs and gets one leader mark for each. The marks do not depend on the
  // club shown: the committee rows carry both, though this person leads neither of those. In
  // Spanish, tennis-like clubs such as music show no club name, while the safety committee does.
  main->leaders[activity::tennis] = 5;
  main->leaders[activity::music] = 5;
  const struct {
    bool english, spanish;
    int club;
    const char* line;
  } cases[] = {{true, false, activity::tennis, "#6 Class 1 Club:Tennis(Leader)(Leader)\n"},
               {false, false, activity::tennis, "学籍号码#6 班级:1班 社团：网球部(部长)(部长)\n"},
               {true, true, activity::music, "#6 Class 1(Leader)(Leader)\n"},
               {true, true, activity::libraryCommittee, "#6 Class 1(Leader)(Leader)\n"},
               {true, true, activity::safetyCommittee, "#6 Class 1 comite de seguridad(Leader)(Leader)\n"},
               {true, false, activity::councilPresident, "#6 Class 1 President(Leader)(Leader)\n"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.line);
    language(k.english, k.spanish);
    c.clubNo = k.club;
    EXPECT_TRUE(has(panel(5), k.line)) << panel(5);
  }
}

TEST_F(InformationPanel, TheLikedPersonShowsOnlyAboveTen) {
  Character& c = person(5);
  language(true, false);
  // The number is set by hand; the panel then looks up the opinion itself. The limits are strict:
  // exactly 10 or exactly -5 still shows none, while 10.1 and -5.5 show the person.
  c.LoveMaxNo = 7;
  opinion(5, 7) = 10;
  EXPECT_TRUE(has(panel(5), "\nThe most like:none\n"));
  opinion(5, 7) = 10.1f;
  EXPECT_TRUE(has(panel(5), "\nThe most like:" + name(7) + "(#8)Eval:10.1\n")) << panel(5);
  c.HateMaxNo = 8;
  opinion(5, 8) = -5;
  EXPECT_TRUE(has(panel(5), "\nThe most hate:none\n"));
  opinion(5, 8) = -5.5f;
  EXPECT_TRUE(has(panel(5), "\nThe most hate:" + name(8) + "(#9)Eval:-5.5\n")) << panel(5);
  language(false, false);
  EXPECT_TRUE(has(panel(5), "\n喜欢的人:" + name(7) + "(#8)评价:10.1\n讨厌的人:" + name(8) + "(#9)评价:-5.5\n"))
      << panel(5);
}

TEST_F(InformationPanel, WhoLikesAndDislikesThePersonMostShowsTheirOpinionOfIt) {
  // Person 7 likes person 5 at 50 though 5 rates 7 at 3; person 8 dislikes 5 though 5 likes 8.
  opinion(7, 5) = 50;
  opinion(5, 7) = 3;
  opinion(8, 5) = -20;
  opinion(5, 8) = 30;
  // Finds who likes and dislikes this person most and stores their numbers, which the panel reads.
  // It must run again after the opinions change.
  person(5).informationUpdate();
  ASSERT_EQ(person(5).LovedMaxNo, 7);
  ASSERT_EQ(person(5).HatedMaxNo, 8);
  language(true, false);
  const std::string p = panel(5);
  // 50.0 is what person 7 thinks of person 5; looking the opinion up the other way round would
  // give 3.0, and 30.0 instead of -20.0 for person 8.
  EXPECT_TRUE(has(p, "\nThe most being liked:" + name(7) + "(#8)Eval:50.0\n")) << p;
  EXPECT_TRUE(has(p, "\nThe most being hated:" + name(8) + "(#9)Eval:-20.0\n")) << p;
  language(false, false);
  // The Chinese label for a named person here has one character more than the label that stands
  // before "none".
  EXPECT_TRUE(has(panel(5), "\n喜欢你的人:" + name(7) + "(#8)评价:50.0\n最讨厌你的人:" + name(8) + "(#9)评价:-20.0\n"))
      << panel(5);

  // The same strict limits apply in this direction, so exactly 10 and -5 show nobody.
  opinion(7, 5) = 10;
  opinion(8, 5) = -5;
  person(5).informationUpdate();
  language(true, false);
  EXPECT_TRUE(has(panel(5), "\nThe most being liked:none\nThe most being hated:none\n")) << panel(5);
}

TEST_F(InformationPanel, LoverRumoursOpinionOfTheViewerAndAnUnnamedState) {
  Character& c = person(5);
  language(true, false);
  c.lover = 7;
  c.goodRumorNo = 3;
  c.goodRumorPower = 2;
  c.badRumorNo = 4;
  c.badRumorPower = 5;
  // A state without a name is shown as its number.
  c.state = 77;
  opinion(5, people::player) = 42.25f;
  c.TotalEval = 12.34f;
  c.AVGEval = 1.25f;
  const std::string p = panel(5);
  EXPECT_TRUE(has(p, "Emotion:5.0\nLover:" + name(7) + "(#8)\nThe most like:")) << p;
  // 1.25 and 42.25 are exact in binary, so they are true halves, and both round up, to 1.3 and
  // 42.3.
  EXPECT_TRUE(has(p, "Total Eval:12.3 Avg Eval1.3\neval for you:42.3 Distance:")) << p;
  // In English the state follows the rumours with no line break, while the Chinese text puts it on
  // its own line.
  EXPECT_TRUE(has(p, "\ngood rumor:" + name(3) + "(2) bad rumor:" + name(4) + "(5)state:77")) << p;
  language(false, false);
  EXPECT_TRUE(has(panel(5), "\n好传闻:" + name(3) + "(2) 坏传闻:" + name(4) + "(5)\n状态:77")) << panel(5);
  EXPECT_TRUE(has(panel(5), "情绪:5.0\n恋人:" + name(7) + "(#8)\n")) << panel(5);
  // A number that belongs to nobody gives an empty panel.
  EXPECT_EQ(panel(-1), "");
}

}  // namespace
}  // namespace test
