// On the nurse's scales A weighs the player, who says the weight.
#include <string>

#include "tests/game/scenario/action_tour.h"

TOUR_STOP(100, TheScalesWeighThePlayerOnA) {
  Character& p = t.me();
  ASSERT_TRUE(p.nurse3) << "no scales";
  t.standAt(p.nurse3->transform().position() + engine::Vec3(0.3f, 0, 0));
  EXPECT_EQ(t.prompt1(), "(A)测量体重");

  t.tap("j");
  EXPECT_EQ(t.balloon().rfind("体重", 0), 0u) << t.balloon();
  EXPECT_EQ(t.balloon().substr(t.balloon().size() - 2), "kg");
  EXPECT_LT(engine::distance(p.transform().position(), p.nurse3->transform().position()), 1e-3f) << "on the scales";
}
