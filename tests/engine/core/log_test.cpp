// Debug lines reach the record always and stderr only when asked for.
#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace {

// Logs a debug and a plain line and returns what reached stderr. Quiet must be off, or the plain
// line could be missing too. It leaves the log quiet with debug output off, whatever was set
// before.
std::string stderrOf(bool debugOutput) {
  engine::log::setQuiet(false);
  engine::log::setDebugOutput(debugOutput);
  testing::internal::CaptureStderr();
  engine::log::debug("following the swimmer");
  engine::log::info("a plain line");
  std::string out = testing::internal::GetCapturedStderr();
  engine::log::setDebugOutput(false);
  engine::log::setQuiet(true);
  return out;
}

TEST(EngineLog, DebugLinesAreRecordedAndShownOnlyWhenAskedFor) {
  // Emptied so that the first entry below is the debug line just logged.
  engine::log::clear();
  const std::string hidden = stderrOf(false);
  EXPECT_EQ(hidden.find("following the swimmer"), std::string::npos);
  EXPECT_NE(hidden.find("a plain line"), std::string::npos);
  EXPECT_TRUE(engine::log::contains("following the swimmer"));
  EXPECT_EQ(engine::log::entries().front().level, engine::log::Level::Debug);

  EXPECT_NE(stderrOf(true).find("debug: following the swimmer"), std::string::npos);
}

}  // namespace
