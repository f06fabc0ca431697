// The test programs' entry: each process keeps its settings store in a fresh folder of its own, so
// tests never read the player's store or race each other over one file when ctest runs them side by side.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  std::string dir = (std::filesystem::temp_directory_path() / "wyrd-tests-XXXXXX").string();
  const bool made = mkdtemp(dir.data()) != nullptr;
  if (made) setenv("XDG_DATA_HOME", dir.c_str(), 1);
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  if (made) {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  return result;
}
