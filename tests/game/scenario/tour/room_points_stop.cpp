// The stove in the player's home: a hundred paid, the dish on the flame, and in the hand once cooked.
#include <string>

#include "engine/render/particle_emitter.h"
#include "engine/scene/scene.h"
#include "tests/game/scenario/action_tour.h"

TOUR_STOP(230, CookingAtTheStoveAtHome) {
  Main& m = t.director();
  ASSERT_GT(m.points.size(), 25u);
  ASSERT_TRUE(m.points[25]);
  ASSERT_TRUE(m.gas);
  t.standAt(m.points[25]->transform().position());
  EXPECT_EQ(t.prompt1(), "(A)做饭(100元)");
  const int money = t.me().money;
  ASSERT_GE(money, 100);
  t.tap("j");
  EXPECT_EQ(t.me().money, money - 100);
  ASSERT_TRUE(m.cookingFood);
  const engine::SceneObject* dish = m.cookingFood.get();
  EXPECT_TRUE(m.gas->emitting());
  EXPECT_NE(t.prompt1(), "(A)做饭(100元)") << "one dish at a time";
  t.me().timer6 = 0.05f;  // the seven seconds gone by
  t.frames(3);
  EXPECT_EQ(t.me().holdItem.get(), dish);
  EXPECT_FALSE(m.gas->emitting());
  // Empty-handed again for the next stop.
  engine::destroy(t.me().holdItem.get());
  t.me().holdItem = nullptr;
  t.me().isItemHave = -1;
  t.frames(1);
}
