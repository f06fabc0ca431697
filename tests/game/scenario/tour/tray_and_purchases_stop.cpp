// A dish on the cafe's counter: with exactly 120 the player buys it on A and it comes to the hand.
#include "engine/scene/scene.h"
#include "game/vocab/tags.h"
#include "tests/game/scenario/action_tour.h"

TOUR_STOP(120, ACafeDishIsBoughtWithTheLast120) {
  Character& p = t.me();
  t.standAt(t.openGround());
  const engine::Ref<engine::SceneObject> dish =
      t.game().scene.create("Cake", p.transform().position() + p.transform().forward() * 0.4f + engine::Vec3(0, 1, 0));
  dish->setTag(tags::cafeFood);
  p.money = 120;
  t.touch(dish.get());
  t.frames();
  EXPECT_EQ(t.prompt1(), "(A)Cake选择(咖啡馆)");

  t.tap("j");
  EXPECT_EQ(p.money, 0);
  ASSERT_TRUE(p.holdItem);
  EXPECT_EQ(p.holdItem->name(), "Cake");
  EXPECT_FALSE(p.holdItem == dish) << "the dish on the counter stays for the next guest";
  t.frames(20);
  ASSERT_TRUE(p.holdItem);
  EXPECT_EQ(p.holdItem->root(), &p.object()) << "half a second on, the bought dish is in the hand";
  t.touch(nullptr);
  t.letGo();
  engine::destroy(dish.get());
}
