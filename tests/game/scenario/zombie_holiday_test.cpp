// A holiday played headless for a whole game day with the hourly zombie wave on: the zombies arrive,
// hunt the people out on their outings and bite some of them into zombies, and no routine fails on the way.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/log.h"
#include "tests/game/scenario/school_day_world.h"

namespace {

using st = ScheduleStates;

constexpr int kSaturday = 5;

class ZombieHoliday : public test::SchoolDayWorld {
 protected:
  // Zombies with a human as their goal person: hunting one down. People once seen human and later
  // seen as zombies were bitten.
  void noteHunters(std::set<int>& hunters, std::set<int>& zombies, std::set<int>& humans, std::set<int>& bitten) const {
    for (const auto& c : Main::chcc) {
      if (!c || c->isExit) continue;
      if (kind::isHuman(c->type)) humans.insert(c->no);
      if (c->isDead || !kind::isZombie(c->type)) continue;
      zombies.insert(c->no);
      if (humans.count(c->no)) bitten.insert(c->no);
      const Character* goal = Main::personAt(c->goalNo);
      if ((c->state == st::zombie || c->state == st::zombie2) && goal && kind::isHuman(goal->type))
        hunters.insert(c->no);
    }
  }
};

TEST_F(ZombieHoliday, AWholeDayWithTheZombieWave) {
  enterNewGame();
  Main::noZombie = false;
  Main::ZombieSpawn = 1;
  main->day = kSaturday;

  std::set<int> hunters, zombies, humans, bitten;
  // From the morning to midnight, 17 game hours at 70 game seconds a real second, take some 8,800
  // frames; a stuck clock ends it.
  for (int i = 0; i < 15000 && main->day == kSaturday; ++i) {
    frame();
    noteHunters(hunters, zombies, humans, bitten);
  }
  ASSERT_EQ(main->day, kSaturday + 1) << "the clock stopped";
  EXPECT_GE(zombies.size(), 5u) << "the wave brought too few";
  EXPECT_FALSE(hunters.empty()) << "no zombie hunted anybody";
  EXPECT_FALSE(bitten.empty()) << "nobody was bitten";

  std::string errors;
  for (const auto& e : engine::log::entries())
    if (e.level == engine::log::Level::Error) errors += e.text + "\n";
  EXPECT_TRUE(errors.empty()) << errors;
}

}  // namespace
