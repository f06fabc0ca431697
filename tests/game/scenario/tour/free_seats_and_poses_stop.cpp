// B in the player's room: crouch, bath pose, kneel, lie, sleep, and standing again.
#include "engine/anim/animator.h"
#include "tests/game/scenario/action_tour.h"

TOUR_STOP(240, ThePoseCycleWithB) {
  t.standAt(engine::Vec3(-31, 0, -70));
  Character& me = t.me();
  ASSERT_EQ(me.sitType, 0);
  ASSERT_TRUE(me.anim);
  t.tap("k");
  EXPECT_EQ(me.sitType, 1);
  EXPECT_TRUE(me.isCrouch);
  EXPECT_TRUE(me.anim->getBool("Crouch"));
  t.tap("k");
  EXPECT_EQ(me.sitType, 2);
  EXPECT_FALSE(me.isCrouch);
  EXPECT_TRUE(me.anim->getBool("Bath"));
  t.tap("k");
  EXPECT_EQ(me.sitType, 3);
  EXPECT_TRUE(me.isPoseDanceAnime);
  t.tap("k");
  EXPECT_EQ(me.sitType, 4);
  t.tap("k");
  EXPECT_EQ(me.sitType, 5);
  EXPECT_TRUE(me.anim->getBool("Sleep"));
  t.tap("k");
  EXPECT_EQ(me.sitType, 0);
  EXPECT_FALSE(me.isCrouch);
  EXPECT_FALSE(me.anim->getBool("Sleep"));
  EXPECT_FALSE(me.anim->getBool("Bath"));
  EXPECT_FALSE(me.anim->getBool("Crouch"));
  me.isPoseDanceAnime = false;  // free to walk off for the next stop
}
