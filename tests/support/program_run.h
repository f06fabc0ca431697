#pragma once
// Starts the real wyrdhaven program, as a player would, and collects what it printed.
#include <filesystem>
#include <string>

namespace test {

struct ProgramRun {
  int status = -1;  // as pclose gives it; 0 for a clean exit
  std::string output;
};

// Runs the program with these arguments on this data folder (stdout and stderr together), stopped after
// two minutes at the most.
ProgramRun runProgram(const std::filesystem::path& dataDir, const std::string& args);
// The same on a data folder of the current test's own in the test program's scratch folder.
ProgramRun runProgram(const std::string& args);

}  // namespace test
