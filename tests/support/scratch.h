#pragma once
// The test program's own folder for whatever a test writes: made fresh when the program starts (the
// settings store lives in it) and removed when it ends, so that tests never touch the player's files,
// the working folder, or another test program's files when ctest runs them side by side.
#include <filesystem>

namespace test {

std::filesystem::path scratchDir();

}  // namespace test
