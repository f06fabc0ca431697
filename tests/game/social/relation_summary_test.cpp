/*
 * Fills cells of the opinion matrix, runs informationUpdate on one person and compares the summary
 * stored in it. The row of that person gives whom it likes and dislikes most; its column gives who
 * likes and dislikes it most, and also the total and the average. Expected values are written as
 * one Summary in the order of its members, and expectSummary compares them with what summaryOf
 * copies out.
 */
#include <gtest/gtest.h>

#include "tests/game/social/opinions_fixture.h"

namespace test {
namespace {

using RelationSummary = OpinionsTest;

// A number of -1 means that nobody reached that place. The first pair of places is about opinions
// this person holds, the second about opinions held of it.
struct Summary {
  int loveNo, hateNo, lovedNo, hatedNo;
  float love, hate, loved, hated, total, average;
};

Summary summaryOf(const Character& c) {
  return {c.LoveMaxNo, c.HateMaxNo, c.LovedMaxNo, c.HatedMaxNo, c.LoveMax,
          c.HateMax,   c.LovedMax,  c.HatedMax,   c.TotalEval,  c.AVGEval};
}

void expectSummary(const Character& c, const Summary& want) {
  const Summary got = summaryOf(c);
  EXPECT_EQ(got.loveNo, want.loveNo);
  EXPECT_EQ(got.hateNo, want.hateNo);
  EXPECT_EQ(got.lovedNo, want.lovedNo);
  EXPECT_EQ(got.hatedNo, want.hatedNo);
  EXPECT_FLOAT_EQ(got.love, want.love);
  EXPECT_FLOAT_EQ(got.hate, want.hate);
  EXPECT_FLOAT_EQ(got.loved, want.loved);
  EXPECT_FLOAT_EQ(got.hated, want.hated);
  EXPECT_FLOAT_EQ(got.total, want.total);
  EXPECT_FLOAT_EQ(got.average, want.average);
}

TEST_F(RelationSummary, NobodyAboveTenLeavesTheLikingPlacesEmpty) {
  // All at zero: the lowest number counted is the most disliked, the person itself included.
  person(0).informationUpdate();
  expectSummary(person(0), {-1, 0, -1, 0, 10, 0, 10, 0, 0, 0});

  // Exactly 10 is not enough to be liked: the places stay at -1 with the bar of 10 as their value.
  // The dislike places have no such bar, so in the column of equal tens person 0 is the most
  // disliking, with 10.
  for (int n = 0; n < kPeople; ++n) opinion(3, n) = opinion(n, 3) = 10;
  opinion(3, 6) = opinion(3, 8) = -4;  // the lowest, twice: the lower number keeps the place
  person(3).informationUpdate();
  expectSummary(person(3), {-1, 6, -1, 0, 10, -4, 10, 10, 100, 10});
}

TEST_F(RelationSummary, MostAndLeastLikedBothWaysWithTheLowerNumberOnTies) {
  opinion(3, 4) = opinion(3, 7) = 50;
  opinion(3, 5) = -30;
  opinion(8, 3) = 80;
  opinion(1, 3) = opinion(9, 3) = -20;
  opinion(2, 3) = 40;
  person(3).informationUpdate();
  // The column adds up to 80 - 20 - 20 + 40 = 80, and over ten people that is 8; the row, which
  // would give 70, plays no part in it. Person 4 wins the tie with 7, and person 1 the tie with 9.
  expectSummary(person(3), {4, 5, 8, 1, 50, -30, 80, -20, 80, 8});
}

// The cell (3, 3) lies in both the row and the column, so its 30 beats the 20 for person 4, takes
// both liking places and is the whole total.
TEST_F(RelationSummary, TheOwnTalkCountTakesPartLikeAnyOpinion) {
  opinion(3, 3) = 30;
  opinion(3, 4) = 20;
  person(3).informationUpdate();
  EXPECT_EQ(person(3).LoveMaxNo, 3);
  EXPECT_EQ(person(3).LovedMaxNo, 3);
  EXPECT_FLOAT_EQ(person(3).TotalEval, 30);
}

TEST_F(RelationSummary, OnlyLivingPresentHumansOutsideThePoliceCount) {
  for (int n = 0; n < kPeople; ++n) opinion(n, 3) = 20, opinion(3, n) = 20;
  person(5).type = kind::vuruzu;
  person(6).type = kind::zombified;
  person(7).isDead = true;
  person(8).isExit = true;
  person(9).reputation.resize(69);
  // Were any of these four counted, 600 would take the place of the most liked.
  opinion(3, 5) = opinion(3, 6) = opinion(3, 7) = opinion(3, 8) = 600;
  person(3).informationUpdate();
  // Five people at 20 give 100, and the average is 20 because the divisor is the number counted;
  // dividing by all ten would give 10.
  expectSummary(person(3), {0, 0, 0, 0, 20, 20, 20, 20, 100, 20});  // persons 0 to 4
}

TEST_F(RelationSummary, ThoseWhoDoNotCountKeepTheirLastSummary) {
  struct Case {
    const char* what;
    void (*make)(Character&);
  } cases[] = {
      {"police", [](Character& c) { c.type = kind::vuruzu; }},
      {"zombie", [](Character& c) { c.type = kind::zombieGirl; }},
      {"dead", [](Character& c) { c.isDead = true; }},
      {"left", [](Character& c) { c.isExit = true; }},
      {"short row", [](Character& c) { c.reputation.resize(69); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    freshWorld();
    Character& c = person(3);
    opinion(3, 4) = 90;
    // Values that an update would not produce here: it would write 4 and 90 for the most liked and
    // 0 for the average, so a partial update shows too.
    c.LoveMaxNo = 7;
    c.LoveMax = 33;
    c.AVGEval = 4;
    k.make(c);
    c.informationUpdate();
    EXPECT_EQ(c.LoveMaxNo, 7);
    EXPECT_FLOAT_EQ(c.LoveMax, 33);
    EXPECT_FLOAT_EQ(c.AVGEval, 4);
  }
}

}  // namespace
}  // namespace test
