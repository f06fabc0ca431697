/*
 * Calls sleepUpdate by hand on persons standing on open ground and checks what one call leaves
 * behind: waking, sleeping on, landing from a fall, or being carried. Each test sets the fields
 * that choose the branch, calls the stage, then reads flags, balloon, hp or look target. A true
 * return means the person's frame ends there.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/world/animal.h"
#include "tests/game/person/stage_world.h"

namespace test {
namespace {

using st = Character::st;
using Sleep = StageWorld;

TEST_F(Sleep, ASleeperWakesWhenItsTimeIsOver) {
  Character& c = person(3);
  c.sleep = true;
  c.sleepTimer = 0.01f;
  c.ax = 1;
  EXPECT_TRUE(c.sleepUpdate());
  EXPECT_FALSE(c.sleep);
  EXPECT_EQ(balloon(3), "我睡的很好");

  // Death outranks the timer: the call still returns true, but the sleep flag stays set.
  Character& dead = person(4);
  dead.sleep = true;
  dead.isDead = true;
  dead.sleepTimer = 0.01f;
  EXPECT_TRUE(dead.sleepUpdate());
  EXPECT_TRUE(dead.sleep);
}

TEST_F(Sleep, TheSleepingTailHoldsStillAndSnores) {
  Character& c = person(3);
  c.sleep = true;
  c.sleepTimer = 100;
  c.ax = c.ay = 1;
  EXPECT_TRUE(c.sleepUpdate());
  EXPECT_EQ(c.ax, 0);
  EXPECT_EQ(c.ay, 0);
  EXPECT_EQ(balloon(3), "ZZzzz");
  c.sleep = false;
  EXPECT_FALSE(c.sleepUpdate());  // awake and not frozen: the frame goes on
}

TEST_F(Sleep, FallDamageOnLanding) {
  struct Case {
    const char* what;
    float startHeight;
    bool dragged;
    float damage;  // before the factors of a hit on the trunk
    bool getsUp;
  } cases[] = {
      {"2.5 m", 2.5f, false, 8, true},
      {"5 m", 5, false, 20, true},
      {"1.9 m", 1.9f, false, 0, true},
      {"dragged", 5, true, 0, false},
  };
  Character& c = person(3);
  ASSERT_TRUE(c.rb);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    put(3, 0, 0);
    c.rb->setKinematic(false);
    c.freeze = true;
    c.state = st::escape;
    c.hp = 100;
    c.timer3 = 0;
    // dropPositionY is a world height, so the ground's own y is added to get a fall of the case's
    // length.
    c.dropPositionY = k.startHeight + object(3).transform().position().y;
    person(people::player).isDrag2 = k.dragged ? 3 : -1;
    EXPECT_TRUE(c.sleepUpdate());
    // The factors make 1.95 together: the 2.5 m fall costs 8 * 1.95 = 15.6 and leaves 84.4 hp, the
    // 5 m fall costs 39 and leaves 61.
    EXPECT_FLOAT_EQ(c.hp, 100 - k.damage * 1.3f * 1.5f);
    EXPECT_EQ(!c.freeze, k.getsUp);
    if (k.getsUp) {
      EXPECT_EQ(c.state, st::freetime);
      EXPECT_EQ(c.dropPositionY, 0);
      EXPECT_TRUE(c.rb->isKinematic());
    }
  }
}

TEST_F(Sleep, ACarriedPersonLooksAround) {
  Character& c = person(3);
  Character& player = person(people::player);
  c.freeze = true;
  put(3, 0, -6);
  put(4, 0, -3.5f);  // 2.5 m in front: looked at
  put(5, 0, -5);     // 1 m in front: the target, not looked at
  player.isDakko = 3;
  c.sleepUpdate();
  EXPECT_EQ(c.lookTarget, 4);
  EXPECT_EQ(c.targetNo, 5);

  // A pet in the player's arms is not this person.
  c.lookTarget = -1;
  auto pet = world->scene.create("cat");
  // isDakko is still 3 here, so the animal alone must stop the looking around.
  player.dakkoAnimal = pet->addComponent<animal>();
  c.sleepUpdate();
  EXPECT_EQ(c.lookTarget, -1);
}

}  // namespace
}  // namespace test
