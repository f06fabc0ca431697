/*
 * Checks the two settings wrappers, PlayerPref and PrefsStore, against the engine::Prefs store
 * beneath them. They differ in what reading a missing key does: PlayerPref stores a default it is
 * given, while PrefsStore in general only returns it. The last test takes an object through its
 * record text, a restart of the stores and a damaged text.
 */
#include "game/director/prefs_store.h"

#include <gtest/gtest.h>

#include "engine/store/prefs.h"
#include "tests/support/shared_state.h"

namespace {

TEST(SettingsWrappers, PlayerPrefStoresTheDefaultOfAMissingKeyOnlyWhenGivenOne) {
  EXPECT_EQ(PlayerPref::GetFloat("CameraFarClip"), 0.0f);
  EXPECT_FALSE(engine::Prefs::has("CameraFarClip"));
  EXPECT_EQ(PlayerPref::GetFloat("ScrollbarVale", 5), 5.0f);
  EXPECT_EQ(engine::Prefs::getFloat("ScrollbarVale"), 5.0f);
  // The 5 stored by the earlier read wins over the new default of 9.
  EXPECT_EQ(PlayerPref::GetFloat("ScrollbarVale", 9), 5.0f);

  EXPECT_EQ(PlayerPref::GetInt("i", 3), 3);
  EXPECT_EQ(PlayerPref::GetString("s", "t"), "t");
  EXPECT_TRUE(PlayerPref::GetBool("b", true));
  EXPECT_EQ(engine::Prefs::getInt("i"), 3);
  EXPECT_EQ(engine::Prefs::getString("s"), "t");
  EXPECT_EQ(engine::Prefs::getInt("b"), 1);
  EXPECT_EQ(PlayerPref::GetString("missing"), "");
  EXPECT_EQ(PlayerPref::GetInt("missing"), 0);
  EXPECT_FALSE(engine::Prefs::has("missing"));
}

TEST(SettingsWrappers, PrefsStoreGettersLeaveAMissingKeyMissing) {
  EXPECT_EQ(PrefsStore::GetInt("UnLockFlight", 4), 4);
  EXPECT_EQ(PrefsStore::GetString("GameData", "d"), "d");
  EXPECT_EQ(PrefsStore::GetFloat("f", 1.5f), 1.5f);
  EXPECT_FALSE(PrefsStore::GetBool("b"));
  EXPECT_FALSE(PrefsStore::HasKey("UnLockFlight") || PrefsStore::HasKey("GameData") || PrefsStore::HasKey("b"));

  // Only GetBool with a default stores it, as the integer 1 or 0.
  EXPECT_FALSE(PrefsStore::GetBool("b", false));
  // The fallback of 7 tells a stored 0 from a missing key, which would come back as 7.
  EXPECT_EQ(engine::Prefs::getInt("b", 7), 0);
  PrefsStore::SetBool("b", true);
  EXPECT_TRUE(PrefsStore::GetBool("b"));
  PrefsStore::DeleteKey("b");
  EXPECT_FALSE(PrefsStore::HasKey("b"));
}

// The record text carries the fields by name, in the order in which WYRD_RECORD lists them.
struct Unlocks {
  int flight = 0;
  std::vector<int> looks;
  WYRD_RECORD(Unlocks, flight, looks)
};

TEST(SettingsWrappers, ObjectsAreKeptAsTheirRecordTextAndWrittenToDisk) {
  ASSERT_TRUE(PrefsStore::SetObj("unlocks", Unlocks{1, {2, 3}}));
  EXPECT_EQ(engine::Prefs::getString("unlocks"), R"({"flight":1,"looks":[2,3]})");
  // Restarting the stores makes the next read depend on what reached the disk, not on values still
  // in memory.
  test::restartStores();
  Unlocks back = PrefsStore::GetObj("unlocks", Unlocks{});
  EXPECT_EQ(back.flight, 1);
  EXPECT_EQ(back.looks, (std::vector<int>{2, 3}));

  // The text breaks off before its value, so GetObj returns the caller's default, flight 9, and
  // logs the key.
  engine::Prefs::setString("unlocks", "{\"flight\":");
  EXPECT_EQ(PrefsStore::GetObj("unlocks", Unlocks{9, {}}).flight, 9);
  EXPECT_TRUE(engine::log::contains("\"unlocks\" is unreadable"));
}

}  // namespace
