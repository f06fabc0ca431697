// A seeded mutation run over the settings file and every stored record text: each damaged variant is
// loaded as the game loads it, saved, and loaded again. No variant may crash, throw or hang, the file as
// it was must still be on disk after the save, and every record read the first time must read the same
// the second time. WYRD_MUTATION_SEED, WYRD_MUTATION_CASES and WYRD_MUTATION_SECONDS widen the run
// (scripts/test runs it for a bounded time with a fresh seed); the seed is printed for a failure.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "game/director/main.h"
#include "game/director/save_data.h"
#include "game/director/stored_ranges.h"
#include "tests/game/director/store_fixture.h"

namespace test {
namespace {

namespace fs = std::filesystem;

long fromEnvironment(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

std::string fileText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The records as the game reads them, held within their bounds, written back as text; the
// installation's identity is left out, since a record without a readable one draws a new one each read.
std::vector<std::string> readRecords() {
  std::vector<std::string> out;
  Main::envData env = SaveData::GetClass("env1", Main::envData{});
  stored_ranges::hold(env, 15);
  env.uuid.clear();
  out.push_back(engine::json::write(env));
  Main::missionData missions = SaveData::GetClass("mis1", Main::missionData{});
  stored_ranges::hold(missions);
  out.push_back(engine::json::write(missions));
  for (const char* slot : {"p1", "p2"}) {
    Main::user u = SaveData::GetClass(slot, Main::user{});
    stored_ranges::hold(u);
    out.push_back(engine::json::write(u));
  }
  for (const char* slot : {"p1b", "p2b"}) {
    Main::user2 u = SaveData::GetClass(slot, Main::user2{});
    stored_ranges::hold(u);
    out.push_back(engine::json::write(u));
  }
  return out;
}

class Mutator {
 public:
  explicit Mutator(uint32_t seed) : random_(seed) {}

  std::string mutate(std::string text) {
    const int steps = pick(1, 4);
    for (int i = 0; i < steps; ++i) {
      const size_t at = text.empty() ? 0 : pick(0, static_cast<int>(text.size()) - 1);
      switch (pick(0, 5)) {
        case 0:
          if (!text.empty()) text[at] = static_cast<char>(pick(0, 255));
          break;
        case 1: text.insert(at, kTokens[pick(0, std::size(kTokens) - 1)]); break;
        case 2: text.erase(at, pick(1, 40)); break;
        case 3: text.insert(at, text.substr(at, pick(1, 60))); break;
        case 4: text.resize(at); break;
        default: replaceNumber(text, at); break;
      }
    }
    return text;
  }
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

 private:
  // Puts a strange number over the number nearest after at.
  void replaceNumber(std::string& text, size_t at) {
    const size_t start = text.find_first_of("-0123456789", at);
    if (start == std::string::npos) return;
    const size_t end = text.find_first_not_of("-+.eE0123456789", start);
    text.replace(start, end - start, kNumbers[pick(0, std::size(kNumbers) - 1)]);
  }

  static constexpr const char* kTokens[] = {"1e400", "-1e400",   "[",       "]",        "{",           "}",
                                            "\"",    "\\",       "\\u0000", "null",     "true",        ",",
                                            ":",     "\xff\xfe", "\\\"",    "[[[[[[[[", "\"GameData\""};
  static constexpr const char* kNumbers[] = {"1e400",      "-1e400", "2147483647", "-2147483648",
                                             "2147483648", "2.5",    "-0",         "9223372036854775808",
                                             "1e-400",     "3.4e38", "-1",         "0.0"};
  std::mt19937 random_;
};

class StoreMutation : public FreshStore {
 protected:
  // A whole store as a long game leaves it: every record, and settings beside the save data.
  std::string seedFile() {
    Main::envData env;
    env.userName = "小明";
    env.playCount = 12;
    env.email[3] = 1;
    Main::missionData missions;
    missions.locked[4] = 2;
    Main::user slot;
    slot.day = 9;
    slot.money[5] = 2400;
    slot.reputation[75] = 31.5f;
    slot.lover[6] = 9;
    Main::user2 accessories;
    accessories.hatNo[7] = 3;
    SaveData::SetClass("env1", env);
    SaveData::SetClass("mis1", missions);
    SaveData::SetClass("p1", slot);
    SaveData::SetClass("p1b", accessories);
    engine::Prefs::setFloat("CameraFarClip", 300);
    engine::Prefs::setInt("UnLockFlight", 1);
    EXPECT_TRUE(SaveData::Save());
    restart();
    return fileText(dir / "prefs.json");
  }

  // A mutated text may hold bytes that are not UTF-8; the file keeps them as U+FFFD.
  static std::string dump(const nlohmann::json& j) {
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }

  // A variant damaged in the file's own text, or in one record's text inside a whole file.
  std::string variant(Mutator& m, const std::string& seed) {
    if (m.pick(0, 1) == 0) return m.mutate(seed);
    nlohmann::json file = nlohmann::json::parse(seed);
    nlohmann::json data = nlohmann::json::parse(file["strings"]["GameData"].get<std::string>());
    if (m.pick(0, 3) == 0) {
      file["strings"]["GameData"] = m.mutate(dump(data));
    } else {
      auto& values = data["values"];
      const int i = m.pick(0, static_cast<int>(values.size()) - 1);
      values[i] = m.mutate(values[i].get<std::string>());
      file["strings"]["GameData"] = dump(data);
    }
    return dump(file);
  }

  void check(const std::string& damaged, const std::string& seed, bool withBackup) {
    SaveData::reset();
    engine::Prefs::close();
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "prefs.json", std::ios::binary) << damaged;
    if (withBackup) std::ofstream(dir / "prefs.json.bak", std::ios::binary) << seed;
    engine::Prefs::open(dir);

    std::vector<std::string> first;
    ASSERT_NO_THROW(first = readRecords());
    SaveData::Save();
    restart();
    std::vector<std::string> second;
    ASSERT_NO_THROW(second = readRecords());
    EXPECT_EQ(first, second);

    bool kept = false;
    for (const auto& e : fs::directory_iterator(dir)) kept = kept || fileText(e.path()) == damaged;
    EXPECT_TRUE(kept) << "the file as it was is gone";
  }
};

TEST_F(StoreMutation, NoDamagedVariantCrashesHangsOrLosesWhatCouldBeRead) {
  const auto seed = static_cast<uint32_t>(fromEnvironment("WYRD_MUTATION_SEED", 20240611));
  const long cases = fromEnvironment("WYRD_MUTATION_CASES", 120);
  const auto budget = std::chrono::seconds(fromEnvironment("WYRD_MUTATION_SECONDS", 0));
  const auto until = std::chrono::steady_clock::now() + budget;
  const std::string file = seedFile();
  Mutator m(seed);
  long ran = 0;
  for (; ran < cases && (budget.count() == 0 || std::chrono::steady_clock::now() < until); ++ran) {
    const std::string damaged = variant(m, file);
    SCOPED_TRACE("seed " + std::to_string(seed) + ", case " + std::to_string(ran));
    engine::log::clear();
    check(damaged, file, m.pick(0, 1) == 1);
    if (HasFailure()) break;
  }
  std::printf("store mutation: seed %u, %ld cases\n", seed, ran);
}

}  // namespace
}  // namespace test
