#include "engine/scene/object.h"
#include "game/director/main.h"
#include "game/schedule/states.h"
#include "tests/game/scenario/action_tour.h"

// The classmate carried since the last stop is put down on the ground and goes about its free time.
TOUR_STOP(200, TheCarriedClassmateIsPutDown) {
  Character* mate = Main::personAt(t.me().isDakko);
  ASSERT_TRUE(mate) << "nobody is carried";
  t.frames(1);
  EXPECT_EQ(t.prompt2(), "(A)放下");
  t.tap("j");
  EXPECT_EQ(t.me().isDakko, -1);
  EXPECT_FALSE(mate->transform().parent());
  EXPECT_FALSE(mate->freeze);
  EXPECT_EQ(mate->state, Character::st::freetime);
  // Out of the way of the stops after this one.
  mate->transform().setPosition(t.me().transform().position() + engine::Vec3(30, 0, 0));
  t.frames(2);
  EXPECT_EQ(t.me().isDakko, -1);
  EXPECT_EQ(t.me().isDrag2, -1);
  EXPECT_EQ(t.me().isStraddle, -1);
}
