/*
 * Looks texts up by name without extension, first in the shipped resources and then in a folder
 * set by the test.
 */
#include "engine/core/resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/scratch.h"

namespace {

struct ResourcesTest : ::testing::Test {
  // The folder setting is static; clearing it lets the next test find the shipped files.
  void TearDown() override { engine::resources::setFolder({}); }
};

TEST_F(ResourcesTest, ShippedTableIsFoundWithoutInstalling) {
  const auto multiLang = engine::resources::text("MultiLang");
  ASSERT_TRUE(multiLang);
  EXPECT_NE(multiLang->find(','), std::string::npos);
}

TEST_F(ResourcesTest, OwnFolderReplacesTheShippedOnesAndAbsentNamesAreNone) {
  const auto folder = test::scratchDir() / "resources";
  std::filesystem::create_directories(folder);
  // Binary mode keeps the line ending as written, on any platform.
  std::ofstream(folder / "MultiLang.txt", std::ios::binary) << "a,b\r\nc,d";
  engine::resources::setFolder(folder);
  EXPECT_EQ(engine::resources::text("MultiLang"), "a,b\r\nc,d");
  EXPECT_FALSE(engine::resources::text("NoSuchResource"));
  // Nothing was put here, and there is no falling back to the shipped table.
  engine::resources::setFolder(folder / "empty");
  EXPECT_FALSE(engine::resources::text("MultiLang"));
}

}  // namespace
