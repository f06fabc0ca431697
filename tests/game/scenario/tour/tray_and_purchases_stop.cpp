// At the fast-food counter A starts a tray with a bun and adds a steak on it; a dish on the cafe's counter
// is bought with exactly 120 and comes to the hand.
#include <string>

#include "engine/scene/scene.h"
#include "game/vocab/tags.h"
#include "game/world/tray.h"
#include "tests/game/scenario/action_tour.h"

namespace {

// A fast-food ingredient on the counter, in front of the player.
engine::Ref<engine::SceneObject> ingredient(test::ActionTour& t, const std::string& name) {
  const engine::Transform& p = t.me().transform();
  auto o = t.game().scene.create(name, p.position() + p.forward() * 0.4f + engine::Vec3(0, 1, 0));
  o->setTag("CafeFood2");
  return o;
}

}  // namespace

TOUR_STOP(120, ABurgerIsBuiltOnATrayAtTheFastFoodCounter) {
  Character& p = t.me();
  t.standAt(t.openGround());
  const auto bun = ingredient(t, "bun");
  t.touch(bun.get());
  t.frames();
  EXPECT_EQ(t.prompt1(), "(A)bun选择");
  t.tap("j");
  ASSERT_TRUE(p.holdItem);
  EXPECT_EQ(p.holdItem->name(), "tray");
  ASSERT_TRUE(p.myTray);
  EXPECT_EQ(p.myTray->bun, 1);
  EXPECT_EQ(p.myTray->step, 1);

  const auto steak = ingredient(t, "chopped_steak");
  t.touch(steak.get());
  t.frames();
  EXPECT_EQ(t.prompt1(), "(A)chopped_steak选择") << "the same prompt adds to the tray, and the bun on it is no offer";
  t.tap("j");
  EXPECT_EQ(p.myTray->steak, 1);
  EXPECT_EQ(p.myTray->step, 2);
  t.touch(nullptr);
  t.letGo();
  for (const auto& o : {bun, steak})
    if (o) engine::destroy(o.get());
}

TOUR_STOP(121, ACafeDishIsBoughtWithTheLast120) {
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
