// The data folder on the command line: an empty name is refused rather than read as no name, which
// would put the run on the player's own store.
#include <gtest/gtest.h>

#include "engine/app/options.h"

namespace {

TEST(DataDirOption, AnEmptyFolderNameIsRefused) {
  const engine::Options empty = engine::parseOptions({"--headless", "--data-dir", ""});
  EXPECT_EQ(empty.error, "--data-dir takes a folder name, not an empty one");
  const engine::Options named = engine::parseOptions({"--data-dir", "/tmp/wyrd"});
  EXPECT_TRUE(named.error.empty());
  EXPECT_EQ(named.dataDir, "/tmp/wyrd");
}

}  // namespace
