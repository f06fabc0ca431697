#include "tests/support/run_tests.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/host/host.h"
#include "tests/support/scratch.h"

namespace {

std::filesystem::path scratch;

class BeforeEachTest : public ::testing::EmptyTestEventListener {
 public:
  explicit BeforeEachTest(void (*step)()) : step_(step) {}
  // Runs before the fixture is made, so its constructor and SetUp already see the reset state.
  void OnTestStart(const ::testing::TestInfo&) override { step_(); }

 private:
  void (*step_)();
};

}  // namespace

std::filesystem::path test::scratchDir() { return scratch; }

int test::runTests(int argc, char** argv, void (*beforeEachTest)()) {
  std::string dir = (std::filesystem::temp_directory_path() / "wyrd-tests-XXXXXX").string();
  if (!mkdtemp(dir.data())) {
    std::fprintf(stderr, "cannot make a folder for the tests under %s\n",
                 std::filesystem::temp_directory_path().c_str());
    return 1;
  }
  scratch = dir;
  setenv("XDG_DATA_HOME", dir.c_str(), 1);
  // No test opens a browser: the addresses the game opens are recorded.
  engine::host::setLaunching(false);
  ::testing::InitGoogleTest(&argc, argv);
  if (beforeEachTest) ::testing::UnitTest::GetInstance()->listeners().Append(new BeforeEachTest(beforeEachTest));
  const int result = RUN_ALL_TESTS();
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
  return result;
}
