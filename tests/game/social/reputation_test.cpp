/*
 * Changes cells of the opinion matrix and checks the stored value together with the text that
 * floats over the judged person. The argument order matters: setReputation(3, 4, v) changes what 3
 * thinks of 4, while person(3).getReputation(4) reads what 4 thinks of 3. Texts stay in the scene
 * and are spaced by a timer, so clearFloating comes before a change whose text is examined.
 */
#include <gtest/gtest.h>

#include "tests/game/social/opinions_fixture.h"

namespace test {
namespace {

using Reputation = OpinionsTest;

TEST_F(Reputation, ChangesAreClampedAndFloatTheFullAmountOverTheJudged) {
  struct Case {
    float start, v, end;
    const char* text;  // empty: none
    engine::Vec4 colour;
  } cases[] = {
      {0, 30, 30, "+30评价", kWhite},      {690, 50, 700, "+50评价", kWhite}, {-90, -50, -100, "-50评价", kRed},
      {10, 2.6f, 12.6f, "+3评价", kWhite}, {10, -2.4f, 7.6f, "-2评价", kRed}, {5, 0, 5, "", kWhite},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.v);
    clearFloating();
    opinion(3, 4) = k.start;
    // Person 0 only carries the call; the two numbers name the holder and the judged. The opposite
    // cell must stay at 0.
    person(0).setReputation(3, 4, k.v);
    EXPECT_FLOAT_EQ(opinion(3, 4), k.end);
    EXPECT_FLOAT_EQ(opinion(4, 3), 0);
    const auto shown = floating();
    if (std::string(k.text).empty()) {
      EXPECT_TRUE(shown.empty());
      continue;
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, k.text);
    EXPECT_EQ(shown[0].colour, k.colour);
    EXPECT_EQ(shown[0].over, 4);

    // The silent form changes the same way and shows nothing.
    clearFloating();
    // The first call has already moved the cell, so it is put back for the silent form to start
    // from the same value.
    opinion(3, 4) = k.start;
    person(0).setReputation2(3, 4, k.v);
    EXPECT_FLOAT_EQ(opinion(3, 4), k.end);
    EXPECT_TRUE(floating().empty());
  }
}

TEST_F(Reputation, NumbersOutsideTheMatrixOrOneselfChangeNothing) {
  struct Case {
    int no2, no3;
  } cases[] = {{5, 5}, {-1, 4}, {4, -1}, {70, 4}, {4, 70}, {4, 12}};  // 12: an empty slot
  while (Main::ch.size() < 71) Main::ch.emplace_back(), Main::chcc.emplace_back();
  Main::ch[70] = Main::ch[9], Main::chcc[70] = Main::chcc[9];  // a person beyond the recorded ones
  // Copies, not references, so that they keep the rows as they were. With 4 or 5 as the holder, a
  // wrongly accepted number would show up in one of them.
  const std::vector<float> before4 = person(4).reputation, before5 = person(5).reputation;
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.no2 << "," << k.no3);
    clearFloating();
    person(0).setReputation(k.no2, k.no3, 30);
    person(0).setReputation2(k.no2, k.no3, 30);
    EXPECT_TRUE(floating().empty());
  }
  EXPECT_EQ(person(4).reputation, before4);
  EXPECT_EQ(person(5).reputation, before5);
}

TEST_F(Reputation, ZombiesAndTheDeadAreLeftOutButNotThoseWhoLeft) {
  struct Case {
    const char* what;
    int who;  // 3 holds the opinion, 4 is judged
    void (*make)(Character&);
    bool changes;
  } cases[] = {
      {"dead holder", 3, [](Character& c) { c.isDead = true; }, false},
      {"dead judged", 4, [](Character& c) { c.isDead = true; }, false},
      {"zombie holder", 3, [](Character& c) { c.type = kind::zombified; }, false},
      {"zombie judged", 4, [](Character& c) { c.type = kind::zombieGirl; }, false},
      {"holder left", 3, [](Character& c) { c.isExit = true; }, true},
      {"judged left", 4, [](Character& c) { c.isExit = true; }, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    freshWorld();
    k.make(person(k.who));
    // The two calls go in opposite directions, so the altered person is once the holder and once
    // the judged, and both forms of the call are covered.
    person(0).setReputation(3, 4, 40);
    person(0).setReputation2(4, 3, -40);
    EXPECT_FLOAT_EQ(opinion(3, 4), k.changes ? 40 : 0);
    EXPECT_FLOAT_EQ(opinion(4, 3), k.changes ? -40 : 0);
  }
}

TEST_F(Reputation, ReadingIsTheOtherPersonsOpinionOfThisOne) {
  opinion(4, 3) = 25;
  opinion(3, 4) = -5;
  EXPECT_FLOAT_EQ(person(3).getReputation(4), 25);
  EXPECT_FLOAT_EQ(person(4).getReputation(3), -5);
  EXPECT_FLOAT_EQ(person(3).getReputation(12), 0);  // an empty slot
  // A holder whose row is empty must read as 0 instead of being indexed.
  person(4).reputation.clear();
  EXPECT_FLOAT_EQ(person(3).getReputation(4), 0);
}

TEST_F(Reputation, EverybodyChangesTheirOpinionUnclampedAndOneSumFloats) {
  person(8).type = kind::crowd;  // the timetable's people only
  person(9).isDead = true;
  person(6).isExit = true;  // still changed
  // Everybody starts at -10, also the judged person, the one from the crowd and the dead one,
  // whose cells must still be -10 at the end.
  for (int n = 0; n < kPeople; ++n) opinion(n, 7) = -10;
  for (int i = 0; i < 4; ++i) {
    clearFloating();
    // Seven people at -30 each give the one text of -210. After four rounds each of their cells is
    // at -10 - 120 = -130, below the -100 at which setReputation stops.
    Main::setAllReputation(7, -30);
    const auto shown = floating();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "-210评价");  // persons 0 to 6
    EXPECT_EQ(shown[0].colour, kRed);
    EXPECT_EQ(shown[0].over, 7);
  }
  for (int n = 0; n < 7; ++n) EXPECT_FLOAT_EQ(opinion(n, 7), -130) << n;
  EXPECT_FLOAT_EQ(opinion(7, 7), -10);
  EXPECT_FLOAT_EQ(opinion(8, 7), -10);
  EXPECT_FLOAT_EQ(opinion(9, 7), -10);

  clearFloating();
  Main::setAllReputation(7, 0.2f);
  ASSERT_EQ(floating().size(), 1u);
  EXPECT_EQ(floating()[0].text, "+1评价");  // the sum 1.4, rounded
  EXPECT_EQ(floating()[0].colour, kWhite);

  clearFloating();
  Main::setAllReputation(7, 0);
  Main::setAllReputation(70, 30);
  Main::setAllReputation(-1, 30);
  EXPECT_TRUE(floating().empty());
  // -130 + 0.2 from the earlier call: neither the zero amount nor the two numbers outside the
  // matrix added anything.
  EXPECT_FLOAT_EQ(opinion(0, 7), -129.8f);
}

}  // namespace
}  // namespace test
