#include "game/director/save_data.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "game/director/main.h"
#include "tests/support/shared_state.h"

namespace {

struct Tiny {
  int a = 1;
  std::string s = "x";
  WYRD_RECORD(Tiny, a, s)
};

TEST(SaveStore, WritesKeysAndValuesInFirstStoredOrderWithoutWhitespace) {
  SaveData::SetClass("env1", Tiny{});
  SaveData::SetClass("mis1", Tiny{2, "学"});
  ASSERT_TRUE(SaveData::Save());
  EXPECT_EQ(engine::Prefs::getString("GameData"),
            R"({"keys":["env1","mis1"],"values":["{\"a\":1,\"s\":\"x\"}","{\"a\":2,\"s\":\"学\"}"]})");

  SaveData::SetClass("env1", Tiny{3, "y"});
  SaveData::Save();
  EXPECT_EQ(engine::Prefs::getString("GameData"),
            R"({"keys":["env1","mis1"],"values":["{\"a\":3,\"s\":\"y\"}","{\"a\":2,\"s\":\"学\"}"]})");
}

TEST(SaveStore, FirstRunGivesDefaultsAndWritesNothingUntilSaved) {
  Main::envData fallback;
  fallback.playCount = 7;
  EXPECT_EQ(SaveData::GetClass("env1", fallback).playCount, 7);
  EXPECT_TRUE(SaveData::Keys().empty());
  EXPECT_FALSE(engine::Prefs::has("GameData"));
}

TEST(SaveStore, SavedRecordsAreOnDiskForTheNextRun) {
  Main::envData env;
  env.studentMax = 40;
  env.userName = "小明";
  env.email[69] = 1;
  Main::user slot;
  slot.reputation[4899] = 0.1f;
  slot.isDead[3] = true;
  slot.lover[2] = 7;
  SaveData::SetClass("env1", env);
  SaveData::SetClass("p1", slot);
  ASSERT_TRUE(SaveData::Save());

  test::restartStores();  // nothing but the disk survives
  Main::envData env2 = SaveData::GetClass("env1", Main::envData{});
  EXPECT_EQ(env2.studentMax, 40);
  EXPECT_EQ(env2.userName, "小明");
  EXPECT_EQ(env2.uuid, env.uuid);
  EXPECT_EQ(env2.email[69], 1);
  Main::user slot2 = SaveData::GetClass("p1", Main::user{});
  EXPECT_EQ(slot2.reputation[4899], 0.1f);
  EXPECT_TRUE(slot2.isDead[3]);
  EXPECT_EQ(slot2.lover[2], 7);
  EXPECT_EQ(slot2.lover[3], -1);
}

TEST(SaveStore, ValuesShorterThanKeysLoadWithoutTheLastKey) {
  engine::Prefs::setString("GameData", R"({"keys":["env1","mis1","p1"],"values":["{}","{}"]})");
  EXPECT_EQ(SaveData::Keys(), (std::vector<std::string>{"env1", "mis1"}));
  EXPECT_FALSE(engine::Prefs::has("GameData.unreadable"));
}

TEST(SaveStore, RecordTextsFillOnlyTheMembersTheyHold) {
  // A settings record from before a field existed, and one with a shorter contact list.
  engine::Prefs::setString("GameData", R"({"keys":["env1"],"values":["{\"playCount\":3,\"email\":[1,1]}"]})");
  Main::envData env = SaveData::GetClass("env1", Main::envData{});
  EXPECT_EQ(env.playCount, 3);
  EXPECT_EQ(env.studentMax, 30);
  EXPECT_TRUE(env.noZombie);
  EXPECT_EQ(env.uuid.size(), 36u);
  EXPECT_EQ(env.email.size(), 2u);  // an array takes the stored length
}

TEST(SaveStore, AnEmptyKeyIsRefusedAndNothingElseThrows) {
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
  for (size_t i = 0; i < keyed.size(); ++i) {
    try {
      keyed[i]();
      ADD_FAILURE() << "operation " << i << " took an empty key";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "invalid key!!");
    }
  }
  EXPECT_TRUE(SaveData::Keys().empty());
  EXPECT_NO_THROW(EXPECT_FALSE(SaveData::ContainsKey("")));
  EXPECT_NO_THROW(SaveData::Save());
}

TEST(SaveStore, NumbersTextsAndLists) {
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
  EXPECT_EQ(SaveData::GetString("l", ""), R"({"target":["a","学"]})");

  // Texts that are not numbers read as 0, not as the default.
  for (const char* text : {"abc", "", "1.5x", "12 "}) {
    SaveData::SetString("s", text);
    EXPECT_EQ(SaveData::GetFloat("s", 9), 0.0f) << text;
    EXPECT_EQ(SaveData::GetInt("s", 9), 0) << text;
  }
  SaveData::SetString("s", "1.5");
  EXPECT_EQ(SaveData::GetInt("s", 9), 0);
}

TEST(SaveStore, RemoveClearAndKeys) {
  SaveData::SetInt("a", 1);
  SaveData::SetInt("b", 2);
  SaveData::SetInt("c", 3);
  SaveData::Remove("b");
  SaveData::Remove("missing");
  EXPECT_EQ(SaveData::Keys(), (std::vector<std::string>{"a", "c"}));
  EXPECT_TRUE(SaveData::ContainsKey("c"));
  EXPECT_FALSE(SaveData::ContainsKey("b"));
  SaveData::Clear();
  EXPECT_TRUE(SaveData::Keys().empty());
}

TEST(SaveStore, AnUnreadableStoreStartsEmptyAndKeepsItsTextThroughTheFirstSave) {
  struct Case {
    const char* text;
    std::vector<std::string> keys;  // what could still be read
  };
  const Case cases[] = {
      {R"({"keys":["env1"],"values":["{}")", {}},  // cut off mid-write
      {"[1,2]", {}},
      {R"({"keys":"env1","values":[]})", {}},
      {R"({"keys":["env1",5,"p1"],"values":["{}","{}","{}"]})", {"env1", "p1"}},
      {R"({"keys":["env1","env1"],"values":["{\"a\":1}","{\"a\":2}"]})", {"env1"}},
  };
  for (const Case& c : cases) {
    engine::log::clear();
    engine::Prefs::removeAll();
    engine::Prefs::setString("GameData", c.text);
    SaveData::reset();
    EXPECT_EQ(SaveData::Keys(), c.keys) << c.text;
    EXPECT_TRUE(engine::log::contains("unreadable")) << c.text;

    SaveData::SetClass("mis1", Tiny{});
    ASSERT_TRUE(SaveData::Save());
    test::restartStores();
    EXPECT_EQ(engine::Prefs::getString("GameData.unreadable"), c.text);
  }
}

TEST(SaveStore, AnUnreadableRecordGivesTheDefaultAndIsKeptOnce) {
  engine::Prefs::setString("GameData", R"({"keys":["env1"],"values":["{\"playCount\":"]})");
  Main::envData fallback;
  fallback.playCount = 5;
  EXPECT_EQ(SaveData::GetClass("env1", fallback).playCount, 5);
  EXPECT_EQ(SaveData::GetClass("env1", fallback).playCount, 5);
  EXPECT_TRUE(engine::log::contains("\"env1\" is unreadable"));
  EXPECT_EQ(engine::Prefs::getString("GameData.env1.unreadable"), R"({"playCount":)");
  EXPECT_FALSE(engine::Prefs::has("GameData.env1.unreadable.2"));

  // A later damaged text is kept beside the first, not over it.
  SaveData::SetString("env1", "[]");
  SaveData::GetClass("env1", fallback);
  EXPECT_EQ(engine::Prefs::getString("GameData.env1.unreadable.2"), "[]");
}

TEST(SaveStore, ASaveTheSettingsStoreRefusesIsReportedAsFailed) {
  SaveData::SetString("huge", std::string(2u << 20, 'x'));
  EXPECT_FALSE(SaveData::Save());
  EXPECT_TRUE(engine::log::contains("not saved"));
}

}  // namespace
