// The engine's own run options, as the program's command line gives them.
#include "engine/app/options.h"

#include <gtest/gtest.h>

namespace {

TEST(EngineOptions, ReadsTheEngineOptionsAndRefusesBadOnes) {
  const auto o = engine::parseOptions({"--headless", "--dt", "0.02", "--seed", "42", "--frames", "10"});
  EXPECT_TRUE(o.error.empty());
  EXPECT_TRUE(o.headless);
  // Seconds are kept as whole microseconds: 0.02 * 1,000,000 = 20000.
  EXPECT_EQ(o.frameMicros, 20000);
  EXPECT_TRUE(o.fixedFrame);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.frames, 10);
  EXPECT_FALSE(o.debugLog);
  EXPECT_TRUE(engine::parseOptions({"--debug-log"}).debugLog);
  // Without --dt the length is a thirtieth of a second, rounded up to a whole microsecond, and the
  // frame is not marked fixed.
  EXPECT_EQ(engine::parseOptions({}).frameMicros, 33334);
  EXPECT_FALSE(engine::parseOptions({}).fixedFrame);
  // A zero length is refused just as an unknown option is.
  EXPECT_FALSE(engine::parseOptions({"--dt", "0"}).error.empty());
  EXPECT_FALSE(engine::parseOptions({"--bogus"}).error.empty());
}

}  // namespace
