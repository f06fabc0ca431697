/*
 * Drives SaveData, which keeps texts by key and stores them in Prefs as one "GameData" string
 * holding two parallel arrays, keys and values. Set calls change what is in memory, Save writes it
 * out, and a read hands back the caller's default when the key is absent or its record cannot be
 * parsed. Tests call restart between writing and reading when the answer has to come from disk.
 * The later ones feed in damaged or oversized text and check what is still readable, what is
 * logged and which copy of the file is kept.
 */
#include "game/director/save_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "game/director/main.h"
#include "tests/game/director/store_fixture.h"

namespace {

// Small enough for its whole stored text to be spelled out in an expectation. The member order in
// WYRD_RECORD is the order in which the text lists them.
struct Tiny {
  int a = 1;
  std::string s = "x";
  WYRD_RECORD(Tiny, a, s)
};

class SaveStore : public test::FreshStore {
 protected:
  // A settings file on disk whose "GameData" is text, read as the next run would.
  void storeOnDisk(const std::string& text) {
    // Writes through Prefs and not SaveData, so text that SaveData would never produce can reach
    // the disk.
    engine::Prefs::setString(SaveData::kStoreKey, text);
    ASSERT_TRUE(engine::Prefs::save());
    restart();
  }
  // The "GameData" of every settings file kept beside the store as it was read.
  std::vector<std::string> keptGameData() const {
    std::vector<std::string> kept;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
      // Copies are told apart from the live settings file by this part of their name. Directory
      // order is unspecified, which is harmless while callers expect a single copy.
      if (e.path().filename().string().find(".damaged-") == std::string::npos) continue;
      std::ifstream in(e.path(), std::ios::binary);
      // A copy without the key adds an empty text instead of being skipped, so the size of the
      // result is still the number of copies.
      kept.push_back(nlohmann::json::parse(in)["strings"].value(SaveData::kStoreKey, ""));
    }
    return kept;
  }
};

TEST_F(SaveStore, WritesKeysAndValuesInFirstStoredOrderWithoutWhitespace) {
  SaveData::SetClass("env1", Tiny{});
  SaveData::SetClass("mis1", Tiny{2, "学"});
  ASSERT_TRUE(SaveData::Save());
  EXPECT_EQ(engine::Prefs::getString("GameData"),
            R"({"keys":["env1","mis1"],"values":["{\"a\":1,\"s\":\"x\"}","{\"a\":2,\"s\":\"学\"}"]})");

  // Storing under an existing key replaces its value in place, so "env1" stays first.
  SaveData::SetClass("env1", Tiny{3, "y"});
  SaveData::Save();
  EXPECT_EQ(engine::Prefs::getString("GameData"),
            R"({"keys":["env1","mis1"],"values":["{\"a\":3,\"s\":\"y\"}","{\"a\":2,\"s\":\"学\"}"]})");
}

TEST_F(SaveStore, FirstRunGivesDefaultsAndWritesNothingUntilSaved) {
  Main::envData fallback;
  // Marks the fallback, so the next check can tell the caller's own object from a freshly made
  // record.
  fallback.playCount = 7;
  EXPECT_EQ(SaveData::GetClass("env1", fallback).playCount, 7);
  EXPECT_TRUE(SaveData::Keys().empty());
  EXPECT_FALSE(engine::Prefs::has("GameData"));
}

TEST_F(SaveStore, SavedRecordsAreOnDiskForTheNextRun) {
  Main::envData env;
  env.studentMax = 40;
  env.userName = "小明";
  // Index 69, like 4899 below, is the last of its array, so a list cut short on the way would
  // show.
  env.email[69] = 1;
  Main::user slot;
  slot.reputation[4899] = 0.1f;
  slot.isDead[3] = true;
  slot.lover[2] = 7;
  SaveData::SetClass("env1", env);
  SaveData::SetClass("p1", slot);
  ASSERT_TRUE(SaveData::Save());

  restart();  // nothing but the disk survives
  Main::envData env2 = SaveData::GetClass("env1", Main::envData{});
  EXPECT_EQ(env2.studentMax, 40);
  EXPECT_EQ(env2.userName, "小明");
  EXPECT_EQ(env2.uuid, env.uuid);
  EXPECT_EQ(env2.email[69], 1);
  Main::user slot2 = SaveData::GetClass("p1", Main::user{});
  EXPECT_EQ(slot2.reputation[4899], 0.1f);
  EXPECT_TRUE(slot2.isDead[3]);
  EXPECT_EQ(slot2.lover[2], 7);
  // An entry the test never set: the -1 default has to survive the trip as well.
  EXPECT_EQ(slot2.lover[3], -1);
}

TEST_F(SaveStore, ValuesShorterThanKeysLoadWithoutTheLastKey) {
  // Keys and values are paired by position. The third key has no partner and is dropped, and this
  // does not count as damage.
  engine::Prefs::setString("GameData", R"({"keys":["env1","mis1","p1"],"values":["{}","{}"]})");
  EXPECT_EQ(SaveData::Keys(), (std::vector<std::string>{"env1", "mis1"}));
  EXPECT_FALSE(engine::Prefs::has("GameData.unreadable"));
}

TEST_F(SaveStore, RecordTextsFillOnlyTheMembersTheyHold) {
  // A settings record from before a field existed, and one with a shorter contact list.
  engine::Prefs::setString("GameData", R"({"keys":["env1"],"values":["{\"playCount\":3,\"email\":[1,1]}"]})");
  Main::envData env = SaveData::GetClass("env1", Main::envData{});
  EXPECT_EQ(env.playCount, 3);
  EXPECT_EQ(env.studentMax, 30);
  EXPECT_TRUE(env.noZombie);
  EXPECT_EQ(env.uuid.size(), 36u);
  // The two stored entries replace the 70 defaults instead of being laid over them. Code that
  // needs a fixed length has to restore it after reading, as envCopy does for the settings.
  EXPECT_EQ(env.email.size(), 2u);  // an array takes the stored length
}

TEST_F(SaveStore, AnEmptyKeyIsRefusedAndNothingElseThrows) {
  const std::vector<std::function<void()>> keyed = {
      [] { SaveData::SetClass("", Tiny{}); },
      [] { SaveData::GetClass("", Tiny{}); },
      [] { SaveData::SetString("", "t"); },
      [] { SaveData::GetString("", "t"); },
      [] { SaveData::SetInt("", 1); },
      [] { SaveData::GetInt("", 1); },
      [] { SaveData::SetFloat("", 1); },
      [] { SaveData::GetFloat("", 1); },
      [] { SaveData::SetList("", std::vector<int>{1}); },
      [] { SaveData::GetList("", std::vector<int>{}); },
      [] { SaveData::Remove(""); },
  };
  // Reaching ADD_FAILURE means the call did not throw. An exception of another type is not caught
  // here and fails the test too.
  for (size_t i = 0; i < keyed.size(); ++i) {
    try {
      keyed[i]();
      ADD_FAILURE() << "operation " << i << " took an empty key";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "invalid key!!");
    }
  }
  // The refused calls must leave no entry behind. ContainsKey, unlike the operations above,
  // answers false for an empty key without throwing.
  EXPECT_TRUE(SaveData::Keys().empty());
  EXPECT_NO_THROW(EXPECT_FALSE(SaveData::ContainsKey("")));
  EXPECT_NO_THROW(SaveData::Save());
}

TEST_F(SaveStore, NumbersTextsAndLists) {
  EXPECT_EQ(SaveData::GetFloat("f", 2.5f), 2.5f);
  EXPECT_EQ(SaveData::GetInt("i", -4), -4);
  EXPECT_EQ(SaveData::GetString("s", "d"), "d");
  EXPECT_EQ(SaveData::GetList("l", std::vector<int>{9}), std::vector<int>{9});

  SaveData::SetFloat("f", 0.1f);
  SaveData::SetInt("i", -12);
  SaveData::SetString("s", "abc");
  SaveData::SetList("l", std::vector<std::string>{"a", "学"});
  EXPECT_EQ(SaveData::GetFloat("f", 0), 0.1f);
  EXPECT_EQ(SaveData::GetInt("i", 0), -12);
  EXPECT_EQ(SaveData::GetString("s", ""), "abc");
  EXPECT_EQ(SaveData::GetList("l", std::vector<std::string>{}), (std::vector<std::string>{"a", "学"}));
  // A list is stored wrapped in an object under "target". GetString returns that raw text,
  // whatever kind of value was stored.
  EXPECT_EQ(SaveData::GetString("l", ""), R"({"target":["a","学"]})");

  // Texts that are not numbers read as 0, not as the default.
  for (const char* text : {"abc", "", "1.5x", "12 "}) {
    // "1.5x" and "12 " show that the whole text has to be a number; a valid start is not enough.
    // The default 9 is for absent keys, and "s" is present.
    SaveData::SetString("s", text);
    EXPECT_EQ(SaveData::GetFloat("s", 9), 0.0f) << text;
    EXPECT_EQ(SaveData::GetInt("s", 9), 0) << text;
  }
  SaveData::SetString("s", "1.5");
  // A fraction is not cut down to 1: for the integer reader, "1.5" is not a number.
  EXPECT_EQ(SaveData::GetInt("s", 9), 0);
}

TEST_F(SaveStore, RemoveClearAndKeys) {
  SaveData::SetInt("a", 1);
  SaveData::SetInt("b", 2);
  SaveData::SetInt("c", 3);
  SaveData::Remove("b");
  // Removing a key that is not there does nothing and does not throw; the remaining keys keep
  // their order.
  SaveData::Remove("missing");
  EXPECT_EQ(SaveData::Keys(), (std::vector<std::string>{"a", "c"}));
  EXPECT_TRUE(SaveData::ContainsKey("c"));
  EXPECT_FALSE(SaveData::ContainsKey("b"));
  SaveData::Clear();
  EXPECT_TRUE(SaveData::Keys().empty());
}

TEST_F(SaveStore, AnUnreadableStoreKeepsWhatItCouldReadAndTheFileAsItWas) {
  struct Case {
    const char* text;
    std::vector<std::string> keys;  // what could still be read
  };
  // The first four texts fail as a whole and give no keys. In the fifth, the key 5 is not a
  // string, so it is dropped with its value while its neighbours stay. In the sixth, the repeated
  // key is listed once.
  const Case cases[] = {
      {R"({"keys":["env1"],"values":["{}")", {}},  // cut off mid-write
      {"[1,2]", {}},
      {R"({"keys":"env1","values":[]})", {}},
      {R"({"keys":["env1"],"values":["{\"playCount\":1e400}"],"x":1e400})", {}},  // past a double
      {R"({"keys":["env1",5,"p1"],"values":["{}","{}","{}"]})", {"env1", "p1"}},
      {R"({"keys":["env1","env1"],"values":["{\"a\":1}","{\"a\":2}"]})", {"env1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Clears out the files of the previous case, so the copy found at the end belongs to this one.
    std::filesystem::remove_all(dir);
    storeOnDisk(c.text);
    engine::log::clear();
    EXPECT_EQ(SaveData::Keys(), c.keys);
    EXPECT_EQ(engine::log::entries().size(), 1u);
    EXPECT_TRUE(engine::log::contains("unreadable save data"));

    // Saving new data over the damaged store is the risky moment: the original text must still be
    // found, unchanged, in the kept copy.
    SaveData::SetClass("mis1", Tiny{});
    ASSERT_TRUE(SaveData::Save());
    restart();
    EXPECT_EQ(keptGameData(), std::vector<std::string>{c.text});
  }
}

TEST_F(SaveStore, AnUnreadableRecordGivesTheDefaultAndTheFileIsKeptOnce) {
  storeOnDisk(R"({"keys":["env1"],"values":["{\"playCount\":"]})");
  Main::envData fallback;
  fallback.playCount = 5;
  // Only the record's own text is broken, so the key loads normally and the fault appears on
  // reading. The second read returns the fallback again but adds neither a log line nor another
  // copy.
  EXPECT_EQ(SaveData::GetClass("env1", fallback).playCount, 5);
  EXPECT_EQ(SaveData::GetClass("env1", fallback).playCount, 5);
  EXPECT_EQ(engine::log::entries().size(), 1u);
  EXPECT_TRUE(engine::log::contains("\"env1\" is unreadable"));
  EXPECT_EQ(keptGameData().size(), 1u);
  // The write that follows leaves the copy, and the record's text is still in the store.
  ASSERT_TRUE(SaveData::Save());
  restart();
  EXPECT_EQ(keptGameData().size(), 1u);
  EXPECT_EQ(SaveData::GetString("env1", ""), R"({"playCount":)");
}

TEST_F(SaveStore, OneLimitForWhatALoadTakesAndASaveWrites) {
  // A store that a load accepted is saved again, however large its save text.
  const std::string big(2u << 20, 'x');
  storeOnDisk(R"({"keys":["big"],"values":[")" + big + R"("]})");
  EXPECT_EQ(SaveData::GetString("big", ""), big);
  SaveData::SetInt("n", 1);
  ASSERT_TRUE(SaveData::Save());
  restart();
  EXPECT_EQ(SaveData::GetString("big", ""), big);
  EXPECT_EQ(SaveData::GetInt("n", 0), 1);
  // Past that limit the save is refused and says so; the file on disk stays as it was.
  SaveData::SetString("huge", std::string(engine::json::kMaxTextBytes, 'x'));
  EXPECT_FALSE(SaveData::Save());
  EXPECT_TRUE(engine::log::contains("not saved"));
  restart();
  EXPECT_EQ(SaveData::GetInt("n", 0), 1);
}

}  // namespace
