// The real program started on damaged or strange settings files: it runs, says in one line what it did
// and keeps every record it could read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/store/folder_lock.h"
#include "game/director/stored_ranges.h"
#include "tests/support/program_run.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// A settings file whose save data holds one settings record.
std::string storeWith(const std::string& settingsRecord, const std::string& extra = "") {
  // The record is text inside the save data, and the save data is text inside the file, so it is
  // dumped twice and the second dump adds the quotes and escapes. `extra` goes in after the
  // "strings" object and so has to begin with a comma.
  const Json gameData = {{"keys", {"env1"}}, {"values", {settingsRecord}}};
  return R"({"strings":{"GameData":)" + Json(gameData.dump()).dump() + "}" + extra + "}";
}
const std::string kGoodStore = storeWith(R"({"userName":"Kept","playCount":3})");

// The temporary stream is closed at the end of the statement, so the whole text is on disk before
// the program starts. The folder must already exist.
void put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

struct ProgramRun {
  int status = -1;
  std::string output;
  // Counts lines, not occurrences: a line holding the text twice still adds one.
  int linesWith(const std::string& part) const {
    std::istringstream in(output);
    int n = 0;
    for (std::string line; std::getline(in, line);) n += line.find(part) != std::string::npos;
    return n;
  }
};

class BadSettingsStart : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and the test's name keep tests that run at the same time out of each
    // other's folders. A number can come round again, so SetUp clears leftovers first.
    dir = fs::temp_directory_path() / ("wyrd-bad-start-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  ProgramRun start(const fs::path& dataDir) const {
    const test::ProgramRun run = test::runProgram(dataDir, "--headless --frames 40 --seed 3");
    return ProgramRun{run.status, run.output};
  }
  // The settings record the program left on disk.
  Json settingsOnDisk() const {
    // Undoes both layers of storeWith. A file that does not parse gives a discarded value here
    // instead of an exception, and the result is then null, on which value() throws, so a missing
    // record fails the test.
    std::ifstream in(dir / "prefs.json", std::ios::binary);
    const Json file = Json::parse(in, nullptr, false);
    if (!file.is_object() || !file["strings"].contains("GameData")) return {};
    const Json data = Json::parse(file["strings"]["GameData"].get<std::string>());
    for (size_t i = 0; i < data["keys"].size(); ++i)
      if (data["keys"][i] == "env1") return Json::parse(data["values"][i].get<std::string>());
    return {};
  }
  int keptAside() const {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir))
      n += e.path().filename().string().find(".damaged-") != std::string::npos;
    return n;
  }

  fs::path dir;
};

TEST_F(BadSettingsStart, DamagedOrStrangeFilesGiveWayToTheBackup) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* line;
  } cases[] = {
      {"a number past a double", [](const fs::path& f) { put(f, storeWith("{}", R"(,"floats":{"x":1e400})")); },
       "is damaged"},
      {"a named pipe", [](const fs::path& f) { ::mkfifo(f.c_str(), 0644); }, "a named pipe"},
      {"no save data", [](const fs::path& f) { put(f, "{}"); }, "holds no save data"},
      {"save data of another type", [](const fs::path& f) { put(f, R"({"ints":{"GameData":5}})"); },
       "holds no save data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs an empty folder, or the copy set aside by the case before would be counted
    // again by keptAside.
    fs::remove_all(dir);
    fs::create_directories(dir);
    put(dir / "prefs.json.bak", kGoodStore);
    // Opening a pipe for reading normally waits for a writer, and there is none here, so in that
    // case it already matters that the run ends at all.
    c.make(dir / "prefs.json");
    const ProgramRun r = start(dir);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.linesWith(c.line), 1) << r.output;
    EXPECT_EQ(r.linesWith("read the backup"), 1) << r.output;
    // None of the damaged files contains this name, so it can only have come from the backup.
    EXPECT_EQ(settingsOnDisk().value("userName", ""), "Kept");
    EXPECT_EQ(keptAside(), 1);
  }
}

TEST_F(BadSettingsStart, UnreadableOrOutOfRangeRecordsAreSaidOnceAndKept) {
  // The 1e400 is past the largest double, about 1.8e308, but it sits in the innermost text: the
  // file and its save data still parse, and only the record fails.
  put(dir / "prefs.json", storeWith(R"({"userName":"Kept","playCount":2.5,"cars":1e400})"));
  ProgramRun r = start(dir);
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.linesWith("\"env1\" is unreadable"), 1) << r.output;
  EXPECT_EQ(keptAside(), 1);

  fs::remove_all(dir);
  fs::create_directories(dir);
  put(dir / "prefs.json",
      storeWith(R"({"userName":"Kept","playCount":2147483647,"ZombieSpawn":2147483647,"noZombie":false})"));
  r = start(dir);
  EXPECT_EQ(r.status, 0) << r.output;
  // Two values are out of range, yet they share a single line of output.
  EXPECT_EQ(r.linesWith("stored values outside their range"), 1) << r.output;
  const Json env = settingsOnDisk();
  EXPECT_EQ(env.value("userName", ""), "Kept");
  // The count is brought down to the ceiling and this run's own play is added to it, hence one
  // more.
  EXPECT_EQ(env.value("playCount", 0), stored_ranges::kCountCeiling + 1);
  EXPECT_EQ(env.value("ZombieSpawn", 0), 4);
}

TEST_F(BadSettingsStart, AFolderInUseOrOutOfReachRunsWithoutSaving) {
  put(dir / "prefs.json", kGoodStore);
  // The lock object lives to the end of the test, so the folder stays taken for as long as the
  // first run lasts.
  engine::store::FolderLock otherProgram;
  std::string why;
  ASSERT_EQ(otherProgram.take(dir, why), engine::store::FolderLock::Result::Taken);
  ProgramRun r = start(dir);
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.linesWith("another program is using"), 1) << r.output;
  std::ifstream in(dir / "prefs.json", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), kGoodStore);

  // A link that points to itself can never be resolved, so the path below it can be neither opened
  // nor created, even by a user whom file permissions would not stop.
  fs::create_directory_symlink(dir / "loop", dir / "loop");
  r = start(dir / "loop" / "data");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.linesWith("could not be used"), 1) << r.output;
}

}  // namespace
