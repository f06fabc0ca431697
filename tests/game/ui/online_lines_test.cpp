/*
 * Checks the functions that turn service replies into lines, ghosts, commands, gifts and lottery
 * numbers, and the one that writes a position record. Each reader takes plain text and gives back
 * an empty result when the text does not fit its form, so a caller tests the result before using
 * it. Numbers are held to ranges as well as to syntax, and names are repaired and shortened
 * instead of refused.
 */
#include "game/ui/online_lines.h"

#include <gtest/gtest.h>

namespace {

TEST(OnlineLines, RepliesAreCutIntoLinesWithoutTheirCarriageReturns) {
  // The empty line between b and c is kept, and the last line counts without a closing \n.
  const auto lines = online::replyLines("a\r\nb\n\nc\r", 10);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "a");
  EXPECT_EQ(lines[1], "b");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "c");
  // The second argument caps the number of lines: five are offered and three come back.
  EXPECT_EQ(online::replyLines("1\n2\n3\n4\n5", 3).size(), 3u);
}

TEST(OnlineLines, AGhostLineGivesNamePlaceHeadingAndHeldItem) {
  const auto g = online::readGhostLine("bob>1.0,2.0,3.0,90.0");
  ASSERT_TRUE(g);
  EXPECT_EQ(g->name, "bob");
  EXPECT_EQ(g->position, engine::Vec3(1, 2, 3));
  EXPECT_FLOAT_EQ(g->heading, 90);
  EXPECT_FALSE(g->itemHave);

  // The fields follow the order positionRecord writes, so the ninth, -1, is the held item. A
  // further piece after a second > is dropped.
  const auto full = online::readGhostLine("amy:xyz>-4.5,0.0,12.3,180.0,0,3,1,0,-1,2.5>ignored");
  ASSERT_TRUE(full);
  EXPECT_EQ(full->name, "amy:xyz");
  EXPECT_EQ(full->itemHave, -1);
}

TEST(OnlineLines, AGhostLineIsTakenOnlyWhenItReadsWhole) {
  // One bad field refuses the whole line. Exponents, nan, inf and a space inside a field fail as
  // syntax, while 5000.0 and -300.0 are well formed but out of range.
  for (const char* line : {"bob", "bob,1.0,2.0,3.0,90.0", "bob>1.0,2.0,3.0", "bob>1.0,2.0,x,90.0", "bob>1.0,2.0,3.0,",
                           "bob>1.0,2.0,3.0,nan", "bob>inf,2.0,3.0,90.0", "bob>1e3,2.0,3.0,90.0",
                           "bob>1.0 ,2.0,3.0,90.0", "bob>5000.0,2.0,3.0,90.0", "bob>1.0,-300.0,3.0,90.0",
                           "bob>1.0,2.0,3.0,90.0,0,1,1,0,x", "bob>1.0,2.0,3.0,90.0,0,1,1,0,-2"})
    EXPECT_FALSE(online::readGhostLine(line)) << line;
}

TEST(OnlineLines, ShownNamesAreValidAndAtMostThirtyTwoCharacters) {
  EXPECT_EQ(online::shownName(std::string(40, 'a')), std::string(32, 'a'));
  std::string chinese;
  for (int i = 0; i < 40; ++i) chinese += "你";
  EXPECT_EQ(online::shownName(chinese).size(), 32u * 3);
  EXPECT_EQ(online::shownName("b\xFFo\tb"), "b\xEF\xBF\xBDo b");
  // A three-byte character that lacks its last byte gives one replacement character for each byte
  // left.
  EXPECT_EQ(online::shownName("\xE4\xBD"), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(OnlineLines, ThePositionRecordHasOneDecimalAndNoGrouping) {
  online::PositionFields f;
  f.position = engine::Vec3(-1234.56f, 0.04f, 12345.0f);
  f.heading = 359.96f;
  f.sex = 1;
  f.hairNo = 4;
  f.cosNo = 2;
  f.megane = 0;
  f.isItemHave = -1;
  f.speed = 1.25f;
  // Rounding can carry: 359.96 becomes 360.0 and is not wrapped to 0. The exact half 1.25 goes up
  // to 1.3.
  EXPECT_EQ(online::positionRecord(f), "-1234.6,0.0,12345.0,360.0,1,4,2,0,-1,1.3");
}

TEST(OnlineLines, ACommandLineNeedsThreePiecesAndATarget) {
  // An empty sender is accepted and a fourth piece is ignored, but an empty target is refused.
  const auto c = online::readCommandLine("<>bob:abc<>give,Cola<>more");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->sender, "");
  EXPECT_EQ(c->target, "bob:abc");
  EXPECT_EQ(c->text, "give,Cola");
  EXPECT_FALSE(online::readCommandLine("amy<>bob:abc"));
  EXPECT_FALSE(online::readCommandLine("amy<><>give,Cola"));
}

TEST(OnlineLines, OnlyTheExactGiveFormNamesAGift) {
  EXPECT_EQ(online::giftName("give,Cola"), "Cola");
  for (const char* text : {"give,", "give", "Give,Cola", "give,Cola,Cake", " give,Cola", "take,Cola"})
    EXPECT_FALSE(online::giftName(text)) << text;
}

TEST(OnlineLines, TheLotteryStateIsTwoWholeNumbersInRange) {
  const auto s = online::readKujiState(" 120/7\r\n");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->prize, 120);
  EXPECT_EQ(s->level, 7);
  EXPECT_TRUE(online::readKujiState("10000000/0"));
  // Space is dropped around the reply but not within a number. 10000000 is the highest prize
  // taken, and numbers too long for an int are refused, not wrapped.
  for (const char* reply : {"", "120", "120/", "/7", "120/7/1", "-1/7", "10000001/7", "120/-1", "1.5/7", "12 0/7",
                            "99999999999999999999/1", "120/99999999999"})
    EXPECT_FALSE(online::readKujiState(reply)) << reply;
}

}  // namespace
