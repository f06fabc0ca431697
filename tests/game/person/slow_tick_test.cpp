/*
 * Makes slowTick due by setting timerFast to zero, calls it, and reads the effects in the mission
 * list, the toilet reservation and the heart emitter. A tick that runs sets the timer again, so it
 * has to be cleared before each further call.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_emitter.h"
#include "engine/scene/scene.h"
#include "tests/game/person/stage_world.h"

namespace test {
namespace {

using SlowTick = StageWorld;

TEST_F(SlowTick, RunsOnlyWhenDueAndStaggersByNumber) {
  Character& c = person(3);
  c.distCamera = 50;
  c.timerFast = 0.1f;
  Main::humanKillerCount = 1;
  // Fifty zeros give entries 12 to 14 room and a known start.
  main->mis1.locked.assign(50, 0);
  c.slowTick();
  EXPECT_EQ(main->mis1.locked[12], 0);  // not due yet
  c.timerFast = 0;
  c.isRendere = true;
  c.slowTick();
  // The person number spreads the ticks over time: person 3 waits 3 / 500 + 0.4 = 0.406 when
  // rendered and 0.806 when not.
  EXPECT_FLOAT_EQ(c.timerFast, 3.f / 500 + 0.4f);
  c.timerFast = 0;
  c.isRendere = false;
  c.slowTick();
  EXPECT_FLOAT_EQ(c.timerFast, 3.f / 500 + 0.8f);
}

TEST_F(SlowTick, KillCountMissions) {
  struct Case {
    int kills;
    // Expected values of entries 12, 13 and 14. The rows sit on 1, 5 and 30 kills, and a higher
    // count sets the lower entries too.
    int done12, done13, done14;
  } cases[] = {{0, 0, 0, 0}, {1, 1, 0, 0}, {5, 1, 1, 0}, {30, 1, 1, 1}};
  Character& c = person(3);
  c.distCamera = 50;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.kills);
    main->mis1.locked.assign(50, 0);
    Main::humanKillerCount = k.kills;
    c.timerFast = 0;
    c.slowTick();
    EXPECT_EQ(main->mis1.locked[12], k.done12);
    EXPECT_EQ(main->mis1.locked[13], k.done13);
    EXPECT_EQ(main->mis1.locked[14], k.done14);
  }
}

TEST_F(SlowTick, ToiletReservationIsFreedOnLeaving) {
  struct Case {
    float distance;
    int state;
    bool freed;
  } cases[] = {{1.4f, Character::st::freetime, false},
               {1.5f, Character::st::freetime, true},
               {3, Character::st::actToilet, false}};
  Character& c = person(3);
  c.distCamera = 50;
  auto toilet = world->scene.create("toilet");
  main->Toilet01Pos = toilet;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.distance);
    toilet->transform().setPosition(object(3).transform().position() + engine::Vec3(k.distance, 0, 0));
    // Toilet01 holds the number of the person who reserved it, -1 when free. Exactly 1.5 m already
    // frees it, while a person in actToilet keeps it even at 3 m.
    main->Toilet01 = 3;
    c.state = k.state;
    c.timerFast = 0;
    c.slowTick();
    EXPECT_EQ(main->Toilet01, k.freed ? -1 : 3);
  }
}

TEST_F(SlowTick, HeartWhileTheLovedOneIsInSight) {
  Character& c = person(3);
  ASSERT_TRUE(c.heart);
  c.distCamera = 50;  // no relation refresh to overwrite the love below
  c.LoveMax = 100;
  c.LoveMaxNo = 4;
  put(3, 0, -6);
  put(4, 0, -1);
  c.timerFast = 0;
  c.slowTick();
  EXPECT_TRUE(c.isHeartMoving);
  EXPECT_TRUE(c.heart->emitting());
  // The loved one still stands 5 m off, so the flag alone stops the heart. It is cleared again so
  // that the 7 m case depends on distance.
  Main::isZombie = true;
  c.timerFast = 0;
  c.slowTick();
  EXPECT_FALSE(c.isHeartMoving);
  EXPECT_FALSE(c.heart->emitting());
  Main::isZombie = false;
  put(4, 0, 1);  // 7 m away
  c.timerFast = 0;
  c.slowTick();
  EXPECT_FALSE(c.isHeartMoving);
}

}  // namespace
}  // namespace test
