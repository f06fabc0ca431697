// Armed people and the shop staff against zombies: backing off when too close, shooting or curing
// within range, walking up from farther off, and back to free time with none near.
#include <gtest/gtest.h>

#include "game/vocab/missions.h"
#include "tests/game/danger/zombie_world.h"

namespace test {
namespace {

using st = Character::st;
constexpr int kFps = 30;
constexpr int kFirstLook = 10;  // frames: the routine's first look comes 0.3 s after it starts

class ArmedResponse : public ZombieWorld {
 protected:
  // A person of that kind at the gate facing +z, a gun in hand when asked, sent into the fight.
  Character& fighter(int k, bool gun = true, int rounds = 10) {
    Character& c = at(k, 0, 0);
    if (gun) c.holdItem = world->scene.create("Pistol");
    c.reload = rounds;
    return c;
  }
  static void fight(Character& c) {
    c.state = st::attack;
    c.newGoal();
  }
  // The shots taken over `frames` frames: each restarts the cool-down, and only once it has run out.
  int shotsOver(Character& c, int frames) {
    int shots = 0;
    float last = c.timer4;
    for (int i = 0; i < frames; ++i) {
      world->step();
      if (c.timer4 > last) {
        EXPECT_LT(last, 0) << "a shot before the cool-down ran out";
        EXPECT_GE(c.timer4, 2.5f - 0.05f);
        EXPECT_LE(c.timer4, 5.f);
        ++shots;
      }
      last = c.timer4;
    }
    return shots;
  }
};

TEST_F(ArmedResponse, AnOfficerWhoSeesAZombieFightsIt) {
  Character& c = fighter(kind::vuruzu, false);
  const Character& z = zombieAt(kind::zombieMan, 0, 7);
  c.state = st::idle;  // standing, facing the zombie
  ASSERT_TRUE(stepUntil([&] { return c.state == st::attack; }, 3 * kFps));
  EXPECT_EQ(balloon(c), "僵尸！");
  EXPECT_GE(shotsOver(c, 3 * kFps), 1);
  EXPECT_EQ(c.NPCfireTarget, z.no);
}

TEST_F(ArmedResponse, TooCloseAZombieTheyBackOffFirst) {
  Character& c = fighter(kind::student);
  const Character& z = zombieAt(kind::zombieMan, 0, 4);
  const engine::Vec3 start = c.transform().position();
  fight(c);
  world->step(kFirstLook);
  EXPECT_EQ(c.targetNo, z.no);
  EXPECT_EQ(c.speed, 3.5f);
  EXPECT_EQ(c.goalNo, -1);
  EXPECT_FALSE(c.goal);
  EXPECT_GE(engine::distance(c.goalPos, start), 3.f);
  EXPECT_FALSE(c.isGoal || c.isGoal2);
  EXPECT_EQ(c.NPCfireTarget, 0) << "no shot while backing off";
}

TEST_F(ArmedResponse, WithinRangeTheyShootOnceEveryTwoAndAHalfToFiveSeconds) {
  // An armed student, and Vuruzu with nothing in hand.
  for (const bool officer : {false, true}) {
    SCOPED_TRACE(officer);
    freshWorld();
    Character& c = officer ? fighter(kind::vuruzu, false) : fighter(kind::student);
    Character& z = zombieAt(kind::zombieMan, 0, 7);
    z.hp = z.hpMax = 1e6f;  // the officer's rounds hit: the zombie must outlast the count
    fight(c);
    const int shots = shotsOver(c, 15 * kFps);
    EXPECT_GE(shots, 3);
    EXPECT_LE(shots, 6);
    EXPECT_EQ(c.NPCfireTarget, z.no);
    EXPECT_EQ(c.state, st::attack);
  }
}

TEST_F(ArmedResponse, FartherOffTheyWalkTowardTheZombie) {
  Character& c = fighter(kind::student);
  const Character& z = zombieAt(kind::zombieMan, 0, 12);
  fight(c);
  world->step(kFirstLook);
  EXPECT_EQ(c.goalNo, z.no);
  EXPECT_EQ(c.speed, 2.f);
  EXPECT_FALSE(c.isGoal);
}

TEST_F(ArmedResponse, WithNoZombieNearTheyGoBackToFreeTime) {
  Character& c = fighter(kind::student);
  zombieAt(kind::zombieMan, 0, 17);
  fight(c);
  world->step(kFirstLook);
  EXPECT_EQ(c.state, st::freetime);
  EXPECT_EQ(c.targetNo, -1);
}

TEST_F(ArmedResponse, AnEmptyGunCannotShootButForThePlayersLover) {
  Main::English = true;
  Character& c = fighter(kind::student, true, 0);
  zombieAt(kind::zombieMan, 0, 7);
  fight(c);
  EXPECT_EQ(shotsOver(c, 3 * kFps), 0);
  EXPECT_EQ(balloon(c), "NO BULLET!\nI can't reload");
  c.lover = people::player;
  EXPECT_GE(shotsOver(c, 3 * kFps), 1);
}

TEST_F(ArmedResponse, NaokoCuresATurnedZombieInSight) {
  Character& naoko = fighter(kind::naoko, false);
  Character& z = zombieAt(kind::zombified, 0, 7);
  fight(naoko);
  world->step(kFirstLook + 1);
  EXPECT_TRUE(naoko.freeze) << "she holds still through the injection";
  EXPECT_GE(naoko.timer4, 2.f);
  world->step(4 * (1 + 100));  // four passes, each a frame's call and 100 frames of flight
  EXPECT_EQ(z.type, kind::student);
  EXPECT_TRUE(achieved(mission::restoreZombie));
  EXPECT_FALSE(naoko.freeze);
  EXPECT_TRUE(z.freeze);
  world->step(4 * kFps + 1);  // 3 s at game speed 1, and 1 s
  EXPECT_FALSE(z.freeze);
  world->step(kFirstLook + 1);
  EXPECT_NE(naoko.state, st::attack) << "no zombie left near";
}

TEST_F(ArmedResponse, NaokoLeavesTheOldManAloneAndNeverInjectsTheZombieGirl) {
  Character& naoko = fighter(kind::naoko, false);
  zombieAt(kind::zombieMan, 0, 7);
  fight(naoko);
  world->step(kFirstLook);
  EXPECT_NE(naoko.state, st::attack);

  freshWorld();
  Character& her = fighter(kind::naoko, false);
  const Character& girl = zombieAt(kind::zombieGirl, 0, 7);
  fight(her);
  world->step(3 * kFps);
  EXPECT_EQ(her.targetNo, girl.no);
  EXPECT_FALSE(her.freeze);
  EXPECT_EQ(girl.type, kind::zombieGirl);
}

}  // namespace
}  // namespace test
