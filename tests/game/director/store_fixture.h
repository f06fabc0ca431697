#pragma once
// A fresh settings store in a folder of its own, and a save store that loads from it anew.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "game/director/save_data.h"

namespace test {

class FreshStore : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::setQuiet(true);
    engine::log::clear();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::temp_directory_path() /
          ("wyrd-store-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Prefs::open(dir);
    SaveData::reset();
  }
  void TearDown() override {
    SaveData::reset();
    engine::Prefs::close();
    std::filesystem::remove_all(dir);
  }
  // What a new run of the program would find on disk.
  void restart() {
    SaveData::reset();
    engine::Prefs::close();
    engine::Prefs::open(dir);
  }

  std::filesystem::path dir;
};

}  // namespace test
