/*
 * Checks the bounds and repeatability of the random draws, and the form of new ids. The generator
 * is static, so a test seeds it before relying on a sequence.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/guid.h"

namespace {

TEST(RandomTest, IntRangeExcludesTheUpperBoundAndFloatRangeIncludesBoth) {
  engine::Random::seed(7);
  std::set<int> seen;
  // With 2000 draws from three values, missing one by chance is all but impossible.
  for (int i = 0; i < 2000; ++i) {
    const int v = engine::Random::range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    seen.insert(v);
    const float f = engine::Random::range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
  }
  EXPECT_EQ(seen.size(), 3u);
  // An empty range gives its lower bound.
  EXPECT_EQ(engine::Random::range(5, 5), 5);
}

TEST(RandomTest, SameSeedSameDrawsAndRunSeedFixesClockSeeds) {
  engine::Random::seed(99);
  const int a = engine::Random::range(0, 10000);
  engine::Random::seed(99);
  EXPECT_EQ(engine::Random::range(0, 10000), a);

  engine::Random::setRunSeed(5u);
  const uint32_t s1 = engine::Random::clockSeed();
  // Setting the same run seed again starts the clock seeds over.
  engine::Random::setRunSeed(5u);
  EXPECT_EQ(engine::Random::clockSeed(), s1);
  // Takes the run seed off again, since it would last into later tests.
  engine::Random::setRunSeed(std::nullopt);
}

TEST(RandomTest, GuidIsThirtySixLowerCaseCharacters) {
  const std::string g = engine::newGuid();
  ASSERT_EQ(g.size(), 36u);
  for (size_t i = 0; i < g.size(); ++i) {
    // Dashes stand between groups of 8, 4, 4, 4 and 12 digits.
    if (i == 8 || i == 13 || i == 18 || i == 23) EXPECT_EQ(g[i], '-');
    else
      EXPECT_TRUE((g[i] >= '0' && g[i] <= '9') || (g[i] >= 'a' && g[i] <= 'f')) << g;
  }
  EXPECT_NE(engine::newGuid(), g);
}

}  // namespace
