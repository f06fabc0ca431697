/*
 * Runs the program through a shell and reads its joined output to the end before taking the
 * status. The shorter overload makes a data folder named after the running test.
 */
#include "tests/support/program_run.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "tests/support/scratch.h"

namespace test {

ProgramRun runProgram(const std::filesystem::path& dataDir, const std::string& args) {
  // The folder is quoted as one word, while args is left for the shell to split.
  const std::string cmd =
      "timeout 120 " + std::string(WYRD_BINARY) + " --data-dir '" + dataDir.string() + "' " + args + " 2>&1";
  ProgramRun r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 512> buf{};
  while (fgets(buf.data(), buf.size(), p)) r.output += buf.data();
  r.status = pclose(p);
  return r;
}

ProgramRun runProgram(const std::string& args) {
  // Null outside a running test, so this overload may only be called from within one.
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const auto dataDir = scratchDir() / ("program-" + std::string(info->test_suite_name()) + "-" + info->name());
  std::filesystem::create_directories(dataDir);
  return runProgram(dataDir, args);
}

}  // namespace test
