#pragma once
// The shared test world's fresh settings store, seen as a folder on disk that a new run of the program
// would read.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/shared_state.h"

namespace test {

class FreshStore : public ::testing::Test {
 protected:
  void SetUp() override { dir = storeDir(); }
  // What a new run of the program would find on disk.
  void restart() { restartStores(); }

  std::filesystem::path dir;
};

}  // namespace test
