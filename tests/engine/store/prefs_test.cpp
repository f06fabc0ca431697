#include "engine/store/prefs.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "tests/support/scratch.h"

namespace fs = std::filesystem;
using engine::Prefs;

namespace {

class PrefsStore : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::setQuiet(true);
    engine::log::clear();
    dir_ = test::scratchDir() / ("prefs-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    Prefs::open(dir_);
  }
  void TearDown() override {
    Prefs::close();
    fs::remove_all(dir_);
  }

  // Reopens the folder as the next run of the program would.
  void reopen() {
    Prefs::close();
    Prefs::open(dir_);
  }
  fs::path file(const std::string& name = "prefs.json") const { return dir_ / name; }
  static void put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
  static std::string contents(const fs::path& p) {
    std::ostringstream s;
    s << std::ifstream(p, std::ios::binary).rdbuf();
    return s.str();
  }
  std::vector<fs::path> damagedFiles() const {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().filename().string().find(".damaged-") != std::string::npos) found.push_back(e.path());
    return found;
  }
  // Two saves, so that the main file holds "second" and the backup "first".
  void saveTwice() {
    Prefs::setString("k", "first");
    ASSERT_TRUE(Prefs::save());
    Prefs::setString("k", "second");
    ASSERT_TRUE(Prefs::save());
  }

  fs::path dir_;
};

TEST_F(PrefsStore, ValuesKeepTheirTypesAcrossRuns) {
  const std::string gameData(100'000, 'g');
  Prefs::setString("GameData", gameData);
  Prefs::setString("name", "小明 \"quoted\"\n");
  Prefs::setString("empty", "");
  Prefs::setInt("UnLockFlight", 1);
  Prefs::setInt("low", INT_MIN);
  Prefs::setFloat("CameraFarClip", 0.1f);
  Prefs::setFloat("tiny", 1e-45f);
  ASSERT_TRUE(Prefs::save());
  reopen();

  EXPECT_EQ(Prefs::getString("GameData"), gameData);
  EXPECT_EQ(Prefs::getString("name"), "小明 \"quoted\"\n");
  EXPECT_TRUE(Prefs::has("empty"));
  EXPECT_EQ(Prefs::getString("empty", "fallback"), "");
  EXPECT_EQ(Prefs::getInt("UnLockFlight"), 1);
  EXPECT_EQ(Prefs::getInt("low"), INT_MIN);
  EXPECT_EQ(Prefs::getFloat("CameraFarClip"), 0.1f);
  EXPECT_EQ(Prefs::getFloat("tiny"), 1e-45f);
  EXPECT_FALSE(Prefs::has("missing"));
  EXPECT_TRUE(engine::log::entries().empty());
}

TEST_F(PrefsStore, GetterOfAnotherTypeGivesTheFallback) {
  Prefs::setInt("i", 5);
  Prefs::setFloat("f", 2.5f);
  Prefs::setString("s", "7");
  EXPECT_EQ(Prefs::getFloat("i", -1), -1);
  EXPECT_EQ(Prefs::getString("i", "fb"), "fb");
  EXPECT_EQ(Prefs::getInt("f", -1), -1);
  EXPECT_EQ(Prefs::getString("f", "fb"), "fb");
  EXPECT_EQ(Prefs::getInt("s", -1), -1);
  EXPECT_EQ(Prefs::getFloat("s", -1), -1);
  // Setting another type replaces the value and its type.
  Prefs::setFloat("i", 1.5f);
  EXPECT_EQ(Prefs::getInt("i", -1), -1);
  EXPECT_EQ(Prefs::getFloat("i"), 1.5f);
}

TEST_F(PrefsStore, RefusedValuesLeaveTheOldOne) {
  Prefs::setString("s", "old");
  Prefs::setString("s", std::string((1u << 20) + 1, 'x'));
  Prefs::setFloat("f", 1);
  Prefs::setFloat("f", NAN);
  Prefs::setFloat("f", -INFINITY);
  Prefs::setInt(std::string(2000, 'k'), 1);
  EXPECT_EQ(Prefs::getString("s"), "old");
  EXPECT_EQ(Prefs::getFloat("f"), 1);
  EXPECT_EQ(Prefs::getInt(std::string(2000, 'k'), -1), -1);
  EXPECT_TRUE(engine::log::contains("over the limit"));
  EXPECT_TRUE(engine::log::contains("NaN"));
}

TEST_F(PrefsStore, RemoveAndRemoveAllLastAcrossRuns) {
  Prefs::setInt("a", 1);
  Prefs::setInt("b", 2);
  Prefs::remove("a");
  Prefs::remove("never there");
  EXPECT_FALSE(Prefs::has("a"));
  EXPECT_TRUE(Prefs::has("b"));
  ASSERT_TRUE(Prefs::save());
  reopen();
  EXPECT_FALSE(Prefs::has("a"));
  EXPECT_EQ(Prefs::getInt("b"), 2);

  Prefs::removeAll();
  EXPECT_FALSE(Prefs::has("b"));
  ASSERT_TRUE(Prefs::save());
  reopen();
  EXPECT_FALSE(Prefs::has("b"));
}

TEST_F(PrefsStore, DamagedFileIsSetAsideAndTheBackupRead) {
  const std::string damaged[] = {
      "{\"strings\":{\"k\":\"sec",              // cut off mid-write
      std::string("\0\0\0\0", 4),               // zeroed by a crash
      "[1,2]",                                  // not an object
      R"({"ints":{"k":"not a number"}})",       // right syntax, wrong shape
      R"({"ints":{"k":1.5}})",
      R"({"ints":{"k":3000000000}})",
      R"({"floats":{"k":1e300}})",
      R"({"other":{}})",
      std::string(10000, '['),                  // nested past any sane depth
  };
  int setAside = 0;
  for (const std::string& text : damaged) {
    saveTwice();
    engine::log::clear();
    put(file(), text);
    reopen();
    ++setAside;
    EXPECT_EQ(Prefs::getString("k"), "first") << text.substr(0, 30);
    EXPECT_TRUE(engine::log::contains("damaged")) << text.substr(0, 30);
    EXPECT_TRUE(engine::log::contains("read the backup"));
    // Every damaged file is kept, none overwritten by a later one.
    std::vector<fs::path> aside = damagedFiles();
    ASSERT_EQ(aside.size(), static_cast<size_t>(setAside));
    bool kept = false;
    for (const fs::path& p : aside) kept = kept || contents(p) == text;
    EXPECT_TRUE(kept) << text.substr(0, 30);
  }
}

TEST_F(PrefsStore, ReadsTheBackupAfterADamagedFileWasSetAsideButNeverReplaced) {
  saveTwice();
  put(file(), "garbage");
  reopen();  // sets the main file aside; this run saves nothing
  reopen();
  EXPECT_EQ(Prefs::getString("k"), "first");
}

TEST_F(PrefsStore, DamagedBackupTooStartsEmptyAndKeepsBoth) {
  saveTwice();
  put(file(), "garbage");
  put(file("prefs.json.bak"), "more garbage");
  reopen();
  EXPECT_FALSE(Prefs::has("k"));
  EXPECT_EQ(damagedFiles().size(), 2u);
  EXPECT_TRUE(engine::log::contains("backup is damaged too"));
}

TEST_F(PrefsStore, InterruptedWriteLeavesTheOldFileReadable) {
  const std::string leftovers[] = {"", "{\"strings\":{\"k\":\"hal", R"({"strings":{"k":"complete but never renamed"}})"};
  for (const std::string& temporary : leftovers) {
    saveTwice();
    put(file("prefs.json.tmp"), temporary);
    reopen();
    EXPECT_EQ(Prefs::getString("k"), "second");
    EXPECT_TRUE(damagedFiles().empty());
    // The next save writes over the leftover.
    Prefs::setString("k", "third");
    ASSERT_TRUE(Prefs::save());
    EXPECT_FALSE(fs::exists(file("prefs.json.tmp")));
    reopen();
    EXPECT_EQ(Prefs::getString("k"), "third");
  }
}

TEST_F(PrefsStore, InterruptedFirstWriteIsAnEmptyStore) {
  fs::create_directories(dir_);
  put(file("prefs.json.tmp"), "{\"ints\":");
  reopen();
  EXPECT_FALSE(Prefs::has("k"));
  EXPECT_TRUE(damagedFiles().empty());
}

TEST_F(PrefsStore, MissingFileIsAnEmptyStoreWithoutLogLines) {
  EXPECT_FALSE(Prefs::has("anything"));
  EXPECT_EQ(Prefs::getInt("anything", 3), 3);
  EXPECT_FALSE(fs::exists(dir_));  // reading creates nothing
  EXPECT_TRUE(engine::log::entries().empty());
}

TEST_F(PrefsStore, SaveToAnUnwritableFolderFailsWithALogLine) {
  fs::create_directories(dir_);
  put(file("a-file"), "");
  // A folder under a plain file cannot be made, even by root.
  Prefs::open(file("a-file") / "data");
  Prefs::setInt("x", 1);
  EXPECT_FALSE(Prefs::save());
  EXPECT_TRUE(engine::log::contains("could not"));
  EXPECT_EQ(Prefs::getInt("x"), 1);  // the value stays in memory
}

TEST_F(PrefsStore, FirstUseOpensTheXdgDataFolder) {
  const char* old = std::getenv("XDG_DATA_HOME");
  const std::string saved = old ? old : "";
  ::setenv("XDG_DATA_HOME", dir_.c_str(), 1);
  Prefs::close();
  EXPECT_EQ(Prefs::getInt("x", 4), 4);
  EXPECT_EQ(Prefs::dataDir(), dir_ / "wyrdhaven");
  Prefs::close();
  if (old) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
