// The first swing in the park: A sits the player on it, and walking off leaves it.
#include "tests/game/scenario/action_tour.h"

TOUR_STOP(110, TheSwingIsTakenWithAAndLeftByWalkingOff) {
  Character& p = t.me();
  Main& m = t.director();
  engine::SceneObject* seat = t.game().find("/Playground/SwingFrame/Swing1/swing");
  ASSERT_TRUE(seat) << "no swing in the park";
  t.standAt(seat->transform().position() + engine::Vec3(-0.5f, 0, 0));  // on the side away from the other swing
  t.touch(seat);
  t.frames();
  EXPECT_EQ(t.prompt1(), "(A)荡秋千");

  t.tap("j");
  EXPECT_TRUE(m.onSwing);
  EXPECT_EQ(p.transform().parent(), &seat->transform());
  EXPECT_NE(t.prompt1(), "(A)荡秋千") << "a taken swing is not offered again";
  t.frames(20);
  EXPECT_GT(m.swing_axis, 0) << "the swing swings while the player is on it";

  t.holdKey("w", 5);
  EXPECT_FALSE(m.onSwing);
  EXPECT_EQ(p.transform().parent(), nullptr);
  t.touch(nullptr);
}
