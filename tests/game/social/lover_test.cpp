/*
 * Checks whom Main::getLover finds: the lover if near and available, otherwise an admirer within
 * reach, otherwise -1. Each row builds a fresh world around person 3, with lover 4 along x and
 * admirer 6 along z, and changes one condition. In the first row the lover wins at 3 m although
 * the admirer is nearer, at 2 m.
 */
#include <gtest/gtest.h>

#include "tests/game/social/opinions_fixture.h"

namespace test {
namespace {

using LoverAtHand = OpinionsTest;

TEST_F(LoverAtHand, TheLoverFirstThenAnAdmirerWithinFourMetres) {
  struct Case {
    const char* what;
    float loverAway, admirerAway;
    void (*make)(Character& self, Character& lover);
    int found;
  } cases[] = {
      {"lover near", 3, 2, [](Character&, Character&) {}, 4},
      {"lover five metres away", 5, 6, [](Character&, Character&) {}, -1},
      {"lover far, admirer near", 5, 2, [](Character&, Character&) {}, 6},
      {"lover dragged", 1, 2, [](Character& s, Character&) { s.isDrag2 = 4; }, 6},
      {"lover carried", 1, 2, [](Character& s, Character&) { s.isDakko = 4; }, 6},
      {"lover dead", 1, 5, [](Character&, Character& l) { l.isDead = true; }, -1},
      {"lover gone", 1, 5, [](Character&, Character& l) { l.isExit = true; }, -1},
      {"lover a zombie", 1, 2, [](Character&, Character& l) { l.type = kind::zombified; }, 6},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    freshWorld();
    Character& self = person(3);
    self.lover = 4;
    // The admiration is one-sided: person 6 has 3 as lover, while 3 has 4.
    person(6).lover = 3;
    put(3, 0, 0);
    put(4, k.loverAway, 0);
    put(6, 0, k.admirerAway);
    k.make(self, person(4));
    EXPECT_EQ(Main::getLover(3), k.found);
  }
  EXPECT_EQ(Main::getLover(-1), -1);
  EXPECT_EQ(Main::getLover(40), -1);
}

}  // namespace
}  // namespace test
