// The player's identity (uuid, uniqueStr) is what the web service trusts, so no log line may hold it:
// a damaged settings file, save data or record is told by where and what kind of damage, never by a
// piece of the text, however the damage cuts it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "game/director/main.h"
#include "game/director/prefs_store.h"
#include "game/director/save_data.h"
#include "tests/game/director/store_fixture.h"

namespace {

constexpr const char* kUuid = "0b6f6e3c-77aa-4c1e-9a51-1f3c8e2d4b7a";
constexpr const char* kUniqueStr = "Qx83kPz0";
// What of each may show in no line: a cut inside the identity itself leaves only its start.
constexpr const char* kSecrets[] = {"0b6f6e3c", "Qx83kP"};

// The settings record as the game writes it, with the identity near its start.
std::string settingsRecord() {
  Main::envData env;
  env.uuid = kUuid;
  env.uniqueStr = kUniqueStr;
  return engine::json::write(env);
}

std::string gameData(const std::string& recordText) {
  SaveData::Serialization<std::string, std::string> form;
  form.keys = {"env1"};
  form.values = {recordText};
  return engine::json::write(form);
}

// The text cut inside uniqueStr, as a write cut short would leave it: at every level that encloses
// the record, inside the string that holds the record with the identity in it.
std::string cutInIdentity(const std::string& text) { return text.substr(0, text.find(kUniqueStr) + 6); }

class IdentityOutOfLog : public test::FreshStore {
 protected:
  void put(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(dir);
    std::ofstream(dir / name, std::ios::binary) << text;
  }
  // Stores through the settings store, then reads as the next run would.
  void storeOnDisk(const std::string& key, const std::string& text) {
    engine::Prefs::setString(key, text);
    ASSERT_TRUE(engine::Prefs::save());
    engine::log::clear();
    restart();
  }
  void expectNoIdentityLogged(const char* what) {
    ASSERT_FALSE(engine::log::entries().empty()) << what << ": the damage was said";
    for (const auto& e : engine::log::entries()) {
      for (const char* secret : kSecrets) EXPECT_EQ(e.text.find(secret), std::string::npos) << what << ": " << e.text.substr(0, 300);
      EXPECT_LT(e.text.size(), 1000u) << what << ": " << e.text.substr(0, 300);
    }
  }
};

TEST_F(IdentityOutOfLog, ADamagedSettingsFileAndItsBackup) {
  // The settings file itself cut inside the save data's string, the backup a little further on.
  const std::string file = R"({"strings":{"GameData":)" + engine::json::write(gameData(settingsRecord())) + "}}";
  put("prefs.json", cutInIdentity(file));
  put("prefs.json.bak", cutInIdentity(file) + std::string(40'000, 'x'));
  engine::log::clear();
  restart();
  SaveData::GetClass("env1", Main::envData{});
  engine::Prefs::getString("GameData");
  EXPECT_TRUE(engine::log::contains("prefs.json is damaged (byte "));
  EXPECT_TRUE(engine::log::contains("the backup is damaged too (byte "));
  expectNoIdentityLogged("settings file");
}

TEST_F(IdentityOutOfLog, DamagedSaveDataAndRecords) {
  const struct {
    const char* what;
    const char* key;
    std::string text;
    const char* line;
  } cases[] = {
      {"save data", SaveData::kStoreKey, cutInIdentity(gameData(settingsRecord())), "holds unreadable save data (byte "},
      {"a saved record", SaveData::kStoreKey, gameData(cutInIdentity(settingsRecord())), "\"env1\" is unreadable (byte "},
      {"a settings record", "env9", cutInIdentity(settingsRecord()), "\"env9\" is unreadable (byte "},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(dir);
    restart();
    storeOnDisk(c.key, c.text);
    SaveData::GetClass("env1", Main::envData{});
    PrefsStore::GetClass("env9", Main::envData{});
    EXPECT_TRUE(engine::log::contains(c.line)) << c.what;
    expectNoIdentityLogged(c.what);
  }
}

}  // namespace
