// The test programs' entry: every process keeps what its tests write, the settings store included, in
// a fresh folder of its own.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "tests/support/scratch.h"

namespace {
std::filesystem::path scratch;
}  // namespace

std::filesystem::path test::scratchDir() { return scratch; }

int main(int argc, char** argv) {
  std::string dir = (std::filesystem::temp_directory_path() / "wyrd-tests-XXXXXX").string();
  if (!mkdtemp(dir.data())) {
    fprintf(stderr, "cannot make a folder for the tests under %s\n", std::filesystem::temp_directory_path().c_str());
    return 1;
  }
  scratch = dir;
  setenv("XDG_DATA_HOME", dir.c_str(), 1);
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
  return result;
}
