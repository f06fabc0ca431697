/*
 * Checks two things the director does by the hour: the zombie wave and the fading of opinions. The
 * wave is called directly, after its size, the day and the zombies already present are set, and
 * its result is counted in the shared list Main::chcc. The fading is reached through getDatetime,
 * which acts when the hour has changed since the last call.
 */
#include "game/vocab/clock_time.h"
#include "tests/game/director/clock_fixture.h"

namespace test {
namespace {

int livingZombies() {
  int n = 0;
  for (const auto& c : Main::chcc)
    if (c && !c->isDead && (c->type == kind::zombieMan || c->type == kind::zombieGirl)) ++n;
  return n;
}

// present is how many live before the wave and made how many it must add: 3 per wave with 4 living
// under a cap of 5 gives 1.
struct WaveCase {
  int perWave, day, present, made;
};

TEST_F(ClockTest, ZombieWaveKeepsUnderTheDailyCap) {
  const WaveCase cases[] = {
      {3, 0, 0, 3},
      {3, 0, 4, 1},  // cap 5 on the first day
      {3, 0, 5, 0},
      {9, 5, 15, 5},  // the cap stops at 20
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.perWave) + " per wave, day " + std::to_string(c.day));
    // People made for one case stay in the shared lists, so earlier zombies are marked dead to
    // bring the living count back to zero.
    for (const auto& z : Main::chcc)
      if (z && kind::isZombie(z->type)) z->isDead = true;
    for (int k = 0; k < c.present; ++k) add(static_cast<int>(Main::ch.size()), 50);
    Main::ZombieSpawn = c.perWave;
    main->day = c.day;
    main->hourlyZombieWave();
    EXPECT_EQ(livingZombies(), c.present + c.made);
    Character& last = *Main::chcc.back();
    if (c.made > 0) {
      EXPECT_TRUE(last.type == kind::zombieMan || last.type == kind::zombieGirl);
      EXPECT_EQ(last.hp, last.hpMax);
      EXPECT_GE(last.hp, 50);
      EXPECT_GE(last.money, 250);
      EXPECT_LT(last.money, 600);
      const engine::Vec3 p = Main::ch.back()->transform().position();
      const float toZ = engine::distance(p, main->SpawnZ->transform().position());
      const float toZ2 = engine::distance(p, main->SpawnZ2->transform().position());
      EXPECT_LE(std::min(toZ, toZ2), 2.2f);
    }
  }
  Main::noZombie = true;
  const int before = livingZombies();
  main->hourlyZombieWave();
  EXPECT_EQ(livingZombies(), before);
}

TEST_F(ClockTest, OpinionsFadeEachHourFasterTowardThePlayer) {
  Character& a = person(0);
  Character& b = person(1);
  Character& player = person(people::player);
  ASSERT_GE(a.reputation.size(), 3u);
  a.reputation[1] = 100;
  a.reputation[2] = 100;
  b.reputation[2] = 100;
  b.lover = 2;
  player.reputation[0] = -50;
  Main::noZombie = true;  // the wave is off; the decay is not
  main->preHour = 3;
  main->datetime = at(8);
  main->getDatetime();
  EXPECT_FLOAT_EQ(a.reputation[1], 99);
  // From 100, a's opinion of number 2 loses 5.5 where that of number 1 loses 1; b, whose lover is
  // number 2, loses 4.5.
  EXPECT_FLOAT_EQ(a.reputation[2], 94.5f);
  EXPECT_FLOAT_EQ(b.reputation[2], 95.5f);
  EXPECT_FLOAT_EQ(player.reputation[0], -49.5f);
  main->getDatetime();  // the same hour: nothing more
  EXPECT_FLOAT_EQ(a.reputation[1], 99);
  b.isDead = true;
  a.reputation[1] = 100;
  main->datetime = at(9);
  main->getDatetime();
  EXPECT_FLOAT_EQ(a.reputation[1], 100);  // nobody's opinion of the dead changes
}

}  // namespace
}  // namespace test
