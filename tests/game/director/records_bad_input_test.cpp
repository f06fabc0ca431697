// Stored records as a damaged or hand-edited settings file brings them: numbers near the integer limit
// and members of the wrong kind. The game reads what it can, holds every number within its bounds and
// says so in one line per record.
#include <climits>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "game/director/save_data.h"
#include "game/director/stored_ranges.h"
#include "game/vocab/kinds.h"
#include "tests/game/director/clock_fixture.h"
#include "tests/game/director/population_fixture.h"
#include "tests/support/shared_state.h"

namespace test {
namespace {

using stored_ranges::kCountCeiling;

int linesWith(std::string_view part) {
  int n = 0;
  for (const auto& e : engine::log::entries()) n += e.text.find(part) != std::string::npos;
  return n;
}

// A settings file on disk whose "GameData" holds these record texts, read as the next run would.
void storeOnDisk(const std::vector<std::pair<std::string, std::string>>& records) {
  SaveData::Serialization<std::string, std::string> form;
  for (const auto& [key, text] : records) {
    form.keys.push_back(key);
    form.values.push_back(text);
  }
  engine::Prefs::setString(SaveData::kStoreKey, engine::json::write(form));
  ASSERT_TRUE(engine::Prefs::save());
}

class StoredSettingsAtStart : public DirectorTest {
 protected:
  void startOn(const std::vector<std::pair<std::string, std::string>>& records) {
    storeOnDisk(records);
    restartStores();
    engine::log::clear();
    start();
  }
};

TEST_F(StoredSettingsAtStart, NumbersNearTheIntegerLimitAreHeldWithinTheirBounds) {
  startOn({{"env1", R"({"ZombieSpawn":2147483647,"playCount":2147483647,"zombieKillerCount":-2147483648,)"
                    R"("polMax":2147483647,"cameraSpeed":1e30,"kujiTimer2":9223372036854775807,"hatNo":99,)"
                    R"("email":[1,2147483647],"cars":4,"studentMax":25,"vol1":0.5,"uniform":3})"},
           {"mis1", R"({"GP":2147483647,"locked":[2147483647,-5,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,)"
                    R"(0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})"}});
  const Main::envData& env = main->env1;
  EXPECT_EQ(env.ZombieSpawn, 4);
  EXPECT_EQ(Main::ZombieSpawn, 4);
  EXPECT_EQ(env.playCount, kCountCeiling + 1);  // counted once more at this start, far from wrapping
  EXPECT_EQ(env.zombieKillerCount, 0);
  EXPECT_EQ(env.polMax, 5);
  EXPECT_EQ(env.cameraSpeed, 1.6f);
  EXPECT_LT(env.kujiTimer2, int64_t{1} << 40);
  EXPECT_EQ(env.hatNo, 0);
  EXPECT_EQ(env.email[1], 1);
  // Inside the bounds, values that no menu offers stay, as the settings menu keeps them.
  EXPECT_EQ(env.cars, 4);
  EXPECT_EQ(env.studentMax, 25);
  EXPECT_EQ(env.vol1, 0.5f);
  EXPECT_EQ(env.uniform, 3);
  EXPECT_EQ(main->mis1.GP, kCountCeiling);
  EXPECT_EQ(main->mis1.locked[0], 0);  // no mission has that state: open again, not paid
  EXPECT_EQ(main->mis1.locked[1], 0);
  EXPECT_EQ(linesWith("settings: stored values outside their range"), 1);
  EXPECT_EQ(linesWith("missions: stored values outside their range"), 1);
  Main::ZombieSpawn = 1;
}

TEST_F(StoredSettingsAtStart, AMemberOfTheWrongKindKeepsItsDefaultAndTheRestIsRead) {
  startOn({{"env1", R"({"playCount":2.5,"studentMax":40,"userName":7,"cars":10})"}});
  EXPECT_EQ(main->env1.playCount, 1);
  EXPECT_EQ(main->env1.studentMax, 40);
  EXPECT_EQ(main->env1.cars, 10);
  EXPECT_EQ(linesWith("\"env1\" has members of the wrong kind (playCount, userName)"), 1);
  int kept = 0;
  for (const auto& e : std::filesystem::directory_iterator(storeDir()))
    kept += e.path().filename().string().find(".damaged-") != std::string::npos;
  EXPECT_EQ(kept, 1);
}

// A slot as a damaged file brings it loads within the bounds of play.
using StoredSlot = PopulationTest;

TEST_F(StoredSlot, NumbersNearTheIntegerLimitAreHeldWithinTheirBounds) {
  populate();
  person(0).reputation.assign(70, 0.0f);
  SaveData::SetString("p1", R"({"day":2147483647,"ZombieSpawn":2147483647,"money":[2147483647,-2147483648],)"
                            R"("lover":[5000,-7,4],"reputation":[3e38],"clubNo":-1})");
  SaveData::SetString("p1b", R"({"nekoMimi":[-1,2147483647]})");
  engine::log::clear();
  main->playLoad(1);
  EXPECT_EQ(main->day, kCountCeiling);
  EXPECT_EQ(Main::ZombieSpawn, 4);
  EXPECT_EQ(person(0).money, kCountCeiling);
  EXPECT_EQ(person(1).money, 1500);
  EXPECT_EQ(person(0).lover, -1);
  EXPECT_EQ(person(1).lover, -1);
  EXPECT_EQ(person(2).lover, 4);
  EXPECT_EQ(person(0).reputation[0], 1e6f);
  EXPECT_EQ(person(0).nekoMimi, 0);
  EXPECT_EQ(person(1).nekoMimi, 3);
  EXPECT_EQ(person(2).clubNo, 0);
  EXPECT_EQ(linesWith("slot: stored values outside their range"), 2);
  Main::ZombieSpawn = 1;
}

// The hourly wave keeps to its cap whatever day and wave size play has reached.
TEST_F(ClockTest, ZombieWaveStopsAtItsCapWithCountsAtTheIntegerLimit) {
  for (int day : {INT_MAX, INT_MIN, -1}) {
    SCOPED_TRACE(day);
    for (const auto& z : Main::chcc)
      if (z && kind::isZombie(z->type)) z->isDead = true;
    Main::ZombieSpawn = INT_MAX;
    main->day = day;
    main->hourlyZombieWave();
    int living = 0;
    for (const auto& c : Main::chcc) living += c && !c->isDead && kind::isSpawnedZombie(c->type);
    EXPECT_EQ(living, day > 0 ? 20 : 5);
  }
}

}  // namespace
}  // namespace test
