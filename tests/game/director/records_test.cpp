/*
 * Follows the stored records from their JSON text to the running game and back: member names and
 * defaults first, then the store, then what the director makes of loaded settings, missions and
 * slots. Many tests put a record into SaveData under its key, let main load it and look at main's
 * fields or at person(n). Others change live people, save, restart the stores and read back.
 * SlotTest adds a full population for the tests that load or save whole slots.
 */
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/prefs.h"
#include "game/director/save_data.h"
#include "game/vocab/activities.h"
#include "game/vocab/clock_time.h"
#include "tests/game/director/population_fixture.h"
#include "tests/support/shared_state.h"

namespace test {
namespace {

using RecordsTest = PopulationTest;

// Goes through the written text, so the result is what a stored record holds. ordered_json matters
// here: plain nlohmann::json sorts object keys by name, which would hide the declaration order.
template <class T>
std::vector<std::string> keysOf(const T& record) {
  std::vector<std::string> keys;
  const auto parsed = nlohmann::ordered_json::parse(engine::json::write(record));
  for (const auto& [k, v] : parsed.items()) keys.push_back(k);
  return keys;
}

// Member names are the keys of the stored text, and a member absent from the text keeps its
// default. Renaming one therefore makes existing records lose that value, so spellings such as
// "hairPsysics" have to stay.
TEST_F(RecordsTest, MembersInDeclarationOrderWithTheirDefaults) {
  const std::vector<std::string> env = {"uuid",         "axis",
                                        "BloodOK",      "ZombieSpawn",
                                        "playCount",    "rotateSpeed",
                                        "cameraSpeed",  "autoCameraSpeed",
                                        "sex",          "hairNo",
                                        "rev",          "hairColor",
                                        "megane",       "eyeColor",
                                        "cosNo",        "clubNo",
                                        "Fps",          "zombieKillerCount",
                                        "email",        "lockItem",
                                        "userName",     "greenTimer",
                                        "BloodOK2",     "autoTalk",
                                        "quality",      "autoCam",
                                        "shadow",       "polMax",
                                        "chatUserName", "chatRoomNo",
                                        "uniqueStr",    "ghostMax",
                                        "loverName",    "chatOnOff",
                                        "model",        "vol1",
                                        "vol2",         "outline",
                                        "uniform",      "uniform2",
                                        "cars",         "kujiTimer",
                                        "kujiTimer2",   "hatNo",
                                        "nekoMimi",     "hairPsysics",
                                        "studentMax",   "flyMode",
                                        "fpsMode",      "landScape",
                                        "noZombie",     "hairR",
                                        "hairG",        "hairB",
                                        "ShairR",       "ShairG",
                                        "ShairB",       "serviceUrl"};
  EXPECT_EQ(keysOf(Main::envData{}), env);
  EXPECT_EQ(keysOf(Main::missionData{}), (std::vector<std::string>{"GP", "locked"}));
  EXPECT_EQ(
      keysOf(Main::user{}),
      (std::vector<std::string>{"day",        "money",     "ZombieSpawn", "noZombie", "type",  "fname",  "lname",
                                "reputation", "isDead",    "isExit",      "inteli",   "lover", "sex",    "hairNo",
                                "rev",        "hairColor", "megane",      "eyeColor", "cosNo", "clubNo", "model"}));
  EXPECT_EQ(keysOf(Main::user2{}), (std::vector<std::string>{"hatNo", "nekoMimi"}));

  const Main::envData e;
  EXPECT_EQ(e.uuid.size(), 36u);
  EXPECT_EQ(e.email.size(), 70u);
  EXPECT_EQ(e.lockItem.size(), 100u);
  EXPECT_EQ(e.studentMax, 30);
  EXPECT_TRUE(e.noZombie);
  EXPECT_EQ(e.hairR, -1);
  const Main::user u;
  // 4900 is 70 times 70: the length of one person's reputation list in SlotTest times the 70
  // entries of lists such as lover.
  EXPECT_EQ(u.reputation.size(), 4900u);
  EXPECT_EQ(u.lover, std::vector<int>(70, -1));
  EXPECT_EQ(Main::missionData{}.GP, 50);
}

TEST_F(RecordsTest, SlotRecordReadsBackAsWritten) {
  Main::user u;
  u.day = 9;
  // Gives values from -100.5 to 698.5. Halves are exact in a float, so negative and fractional
  // entries must come back unchanged.
  for (int i = 0; i < 4900; ++i) u.reputation[i] = static_cast<float>(i % 800) - 100.5f;
  u.money[69] = 12345;
  u.isDead[3] = true;
  u.lover[4] = 7;
  // 0.1f has no exact binary form, so it comes back equal only if enough digits are written.
  u.inteli[5] = 0.1f;
  SaveData::SetClass("p1", u);
  SaveData::Save();
  restartStores();
  const Main::user back = SaveData::GetClass("p1", Main::user{});
  // Comparing the two texts covers the whole record without needing an operator== on it.
  EXPECT_EQ(engine::json::write(back), engine::json::write(u));
}

TEST_F(RecordsTest, UnreadableRecordGivesItsDefaultsAndALogLine) {
  populate(3);
  // The outer object is valid and pairs two keys with two values; only the record texts inside are
  // broken. The failure therefore appears when a record is read, not when the store is.
  engine::Prefs::setString("GameData", R"x({"keys":["mis1","p1"],"values":["{\"GP\":[","]"]})x");
  // The text went straight into Prefs, past SaveData, so SaveData has to start over before the
  // director reads.
  SaveData::reset();
  engine::log::clear();
  main->missionLoad();
  EXPECT_EQ(main->mis1.GP, 50);
  EXPECT_EQ(main->mis1.locked.size(), 50u);
  EXPECT_TRUE(engine::log::contains("\"mis1\" is unreadable"));
  // An unreadable slot reads as the default slot: every restored person gets the money floor.
  main->playLoad(1);
  EXPECT_TRUE(engine::log::contains("\"p1\" is unreadable"));
  EXPECT_EQ(person(0).money, 1500);
}

// A stored array brings its own length, here 4, so missionLoad has to extend the list itself:
// entries 0 to 3 stay and 4 to 49 become 0.
TEST_F(RecordsTest, ShortMissionListIsWidenedToFifty) {
  Main::missionData stored;
  stored.GP = 80;
  stored.locked = {2, 1, 0, 1};
  SaveData::SetClass("mis1", stored);
  main->missionLoad();
  EXPECT_EQ(main->mis1.GP, 80);
  ASSERT_EQ(main->mis1.locked.size(), 50u);
  EXPECT_EQ(main->mis1.locked[0], 2);
  EXPECT_EQ(main->mis1.locked[3], 1);
  EXPECT_EQ(main->mis1.locked[49], 0);
}

TEST_F(RecordsTest, SettingsCopyKeepsArraySizesAndBringsCountsIntoRange) {
  // One list is too short and one too long. The 60 ones are followed by ten zeros, and the 120
  // ones are cut to the first 100.
  main->env2.email = std::vector<int>(60, 1);
  main->env2.lockItem = std::vector<int>(120, 1);
  main->envCopy();
  ASSERT_EQ(main->env1.email.size(), 70u);
  EXPECT_EQ(main->env1.email[59], 1);
  EXPECT_EQ(main->env1.email[60], 0);
  EXPECT_EQ(main->env1.lockItem, std::vector<int>(100, 1));
  EXPECT_TRUE(engine::log::contains("contacts: stored list of 60 entries taken as 70"));
  EXPECT_TRUE(engine::log::contains("look items: stored list of 120 entries taken as 100"));

  // The four inputs come first, then the wanted results. The rows show polMax held to 0..5,
  // ghostMax to 3..10 and cars to 0..15. For studentMax, 0 and 2 rise to 10, 48 becomes -1, and -1
  // is kept instead of being raised to 10.
  struct Case {
    int pol, ghosts, cars, students;
    int wantPol, wantGhosts, wantCars, wantStudents;
  };
  // A count inside the menu's bounds stays, even one the menu does not offer.
  const Case cases[] = {
      {2, 5, 5, 30, 2, 5, 5, 30},     {9, 1, 4, 0, 5, 3, 4, 10},   {-3, 50, 100, 2, 0, 10, 15, 10},
      {5, 10, 11, 48, 5, 10, 11, -1}, {0, 3, -5, -1, 0, 3, 0, -1}, {1, 7, 6, 25, 1, 7, 6, 25},
  };
  for (const Case& c : cases) {
    // The pol values differ from row to row, so this number is enough to find a failing one.
    SCOPED_TRACE(c.pol);
    main->env2.polMax = c.pol;
    main->env2.ghostMax = c.ghosts;
    main->env2.cars = c.cars;
    main->env2.studentMax = c.students;
    main->envCopy();
    EXPECT_EQ(main->env1.polMax, c.wantPol);
    EXPECT_EQ(main->env1.ghostMax, c.wantGhosts);
    EXPECT_EQ(main->env1.cars, c.wantCars);
    EXPECT_EQ(main->env1.studentMax, c.wantStudents);
  }
}

TEST_F(RecordsTest, SettingsSaveTakesThePlayerAndKeepsTheHighestZombieCount) {
  populate(3);
  // The record is to keep the larger of the two counts: 10 is already in the settings, and the
  // player's 3 must not replace it.
  main->env1.zombieKillerCount = 10;
  person(people::player).zombieKillCount = 3;
  person(people::player).hairNo = 7;
  person(people::player).clubNo = activity::karate;
  Main::ZombieSpawn = 3;
  main->envSave();
  restartStores();
  const Main::envData stored = SaveData::GetClass("env1", Main::envData{});
  EXPECT_EQ(stored.zombieKillerCount, 10);
  EXPECT_EQ(stored.hairNo, 7);
  EXPECT_EQ(stored.clubNo, 4);
  EXPECT_EQ(stored.ZombieSpawn, 3);
}

// Builds on the base world. If that fails, ASSERT_NO_FATAL_FAILURE returns before populate runs on
// a half-made world. Each of the 71 people then gets 70 zeroed reputation entries, so tests can
// index the lists directly.
class SlotTest : public RecordsTest {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(RecordsTest::makeWorld());
    populate();
    for (int n = 0; n < 71; ++n) person(n).reputation.assign(70, 0.0f);
  }
};

TEST_F(SlotTest, SaveThenLoadRestoresPeopleAndResetsTheDay) {
  main->day = 9;
  main->datetime = at(15, 30);
  person(5).money = 200;
  person(6).money = 2400;
  person(6).inteli = 42;
  person(6).lover = 9;
  person(6).reputation[9] = 300;
  person(10).isDead = true;  // a student
  person(49).isDead = true;  // a class teacher
  person(11).isExit = true;
  person(69).money = 777;  // police are not saved
  main->playSave(1);

  // Wipes the live values so that the money, lover and reputation seen after the load must come
  // from the slot.
  for (int n = 0; n < 71; ++n) {
    person(n).money = 0;
    person(n).inteli = 0;
    person(n).lover = -1;
    person(n).reputation.assign(70, 0.0f);
    person(n).isDead = false;
  }
  main->day = 0;
  restartStores();
  main->playLoad(1);

  EXPECT_EQ(main->day, 9);
  // 25200 seconds is 07:00. The saved 15:30 is not restored, though the day is.
  EXPECT_EQ(main->datetime, 25200);
  EXPECT_EQ(main->state, 12);
  // Loading lifts money below 1500 to that floor: 200 becomes 1500, while 2400 stays.
  EXPECT_EQ(person(5).money, 1500);
  EXPECT_EQ(person(6).money, 2400);
  EXPECT_EQ(person(6).inteli, 42);
  EXPECT_EQ(person(6).lover, 9);
  EXPECT_EQ(person(6).reputation[9], 300);
  // Neither the 777 held at save time nor the 1500 floor reaches person 69; the zero set above is
  // left alone.
  EXPECT_EQ(person(69).money, 0);
  EXPECT_TRUE(main->loadComplete);

  // The student stays a body; the teacher is back at a start point on its way to the gate.
  EXPECT_TRUE(person(10).isDead);
  EXPECT_TRUE(person(10).isExit);
  EXPECT_FALSE(person(10).isNoRagDoll);
  EXPECT_EQ(person(10).hp, 0);
  EXPECT_FALSE(person(49).isDead);
  EXPECT_FALSE(person(49).isExit);
  EXPECT_EQ(person(49).state, 7);
  EXPECT_EQ(person(6).state, 7);
  EXPECT_TRUE(person(11).isExit);
  // Someone who had left is not sent to state 7 as persons 6 and 49 are.
  EXPECT_NE(person(11).state, 7);
}

TEST_F(SlotTest, SaveAfterLoadKeepsTheSkippedEntriesOfTheLoadedSlot) {
  Main::user stored;
  stored.money[69] = 4321;  // police do not overwrite their slot entry
  SaveData::SetClass("p1", stored);
  main->playLoad(1);
  // Saves to another slot number, which shows that the skipped entry travels with the loaded
  // record: 4321 goes from "p1" into "p2".
  main->playSave(2);
  EXPECT_EQ(SaveData::GetClass("p2", Main::user{}).money[69], 4321);
}

TEST_F(SlotTest, NeverSavedSlotLoadsNothing) {
  main->day = 4;
  main->datetime = at(13, 53) + 20;
  person(5).money = 200;
  engine::log::clear();
  main->playLoad(2);
  EXPECT_EQ(main->day, 4);
  // 13:53:20 is 13 * 3600 + 53 * 60 + 20 = 50000 seconds, so the clock has not moved.
  EXPECT_EQ(main->datetime, 50000);
  // Not even the money floor applies. An unreadable slot differs: it loads as a default record and
  // does raise money to 1500.
  EXPECT_EQ(person(5).money, 200);
  EXPECT_FALSE(main->p1.has_value());
  EXPECT_TRUE(engine::log::contains("never saved"));
}

TEST_F(SlotTest, StoredHatsOutsideTheTableCountAsNone) {
  Main::user2 acc;
  acc.hatNo[5] = 1;
  acc.hatNo[6] = 16;
  acc.hatNo[7] = -2;
  // Hats are in the second part, "p1b". The first part is stored too, so that slot 1 counts as
  // saved.
  SaveData::SetClass("p1", Main::user{});
  SaveData::SetClass("p1b", acc);
  main->playLoad(1);
  EXPECT_EQ(person(5).hatNo, 1);
  // Hat numbers start at 1 because 0 means none, so hat 1 is entry 0 of the table.
  EXPECT_NE(engine::findDeepByName(&object(5), main->hats[0]), nullptr);
  EXPECT_EQ(person(6).hatNo, 0);
  EXPECT_EQ(person(7).hatNo, 0);
}

}  // namespace
}  // namespace test
