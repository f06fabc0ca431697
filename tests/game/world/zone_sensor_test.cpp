// The zone sensor on every person: anyone but the player stepping on a live mine sets it off.
#include <gtest/gtest.h>

#include "game/danger/mime.h"
#include "tests/game/danger/explosive_world.h"

namespace {

using engine::Vec3;

class ZoneSensor : public test::ExplosiveWorld {
 protected:
  // A live mine lying a few steps off, and person n stepping onto it.
  Mime& mineUnder(int n) {
    Mime& mine = *made("Mine", at(n) + Vec3(3, 0.1f, 0))->getComponent<Mime>();
    mine.trigger = true;
    mine.safetyTimer = 0;
    world->step();
    object(n).transform().setPosition(mine.object().transform().position());
    return mine;
  }
};

TEST_F(ZoneSensor, APersonSteppingOnALiveMineSetsItOff) {
  Mime& mine = mineUnder(1);
  world->step(3);
  EXPECT_TRUE(mine.exploded);
  EXPECT_EQ(blasts(), 1);
}

TEST_F(ZoneSensor, AZombieSetsItOffToo) {
  person(4).type = kind::zombieMan;
  Mime& mine = mineUnder(4);
  world->step(3);
  EXPECT_TRUE(mine.exploded);
}

TEST_F(ZoneSensor, ThePlayerNeverSetsAMineOff) {
  Mime& mine = mineUnder(people::player);
  world->step(10);
  EXPECT_FALSE(mine.exploded);
  EXPECT_EQ(blasts(), 0);
}

TEST_F(ZoneSensor, AMineStillInItsSafetyTimeStaysQuiet) {
  Mime& mine = mineUnder(1);
  mine.safetyTimer = 2;
  world->step(3);
  EXPECT_FALSE(mine.exploded);
}

}  // namespace
