// The tour at the maid cafe: sitting down with the meal money orders at once, and walking off stands
// the player up and gives the chair back.
#include "engine/input/scripted.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "game/vocab/cafe_kinds.h"
#include "game/world/chair.h"
#include "tests/game/scenario/action_tour.h"

namespace {

// The first chair of the maid cafe.
engine::SceneObject* maidCafeChair(test::ActionTour& t) {
  for (const auto& seat : t.game().scene.findAllWithTag("CafeChair")) {
    const ::chair* c = seat->getComponent<::chair>();
    if (c && c->type == cafe::maid) return seat.get();
  }
  return nullptr;
}

}  // namespace

TOUR_STOP(140, ACafeChairOrdersTheMeal) {
  engine::SceneObject* seat = maidCafeChair(t);
  ASSERT_TRUE(seat) << "the maid cafe has chairs";
  ::chair* record = seat->getComponent<::chair>();
  record->reserveNo = -1;
  const int money = t.me().money;

  // Just behind the chair, facing the table: the pick-up sensor reaches the seat.
  t.standAt(seat->transform().position() + engine::Vec3(0, 0, -0.5f), 0);
  for (int i = 0; i < 30 && t.prompt1() != "(A)坐下"; ++i) t.frames();
  ASSERT_EQ(t.prompt1(), "(A)坐下");
  t.me().money = cafe::mealPrice;

  t.tap("j");
  EXPECT_TRUE(t.me().isSitdown);
  EXPECT_EQ(record->reserveNo, t.me().no);
  EXPECT_EQ(t.me().cafeState, 2) << "ordered at once";
  EXPECT_EQ(t.me().cafeOrder, "Cake");
  ASSERT_TRUE(t.me().fukidasi);
  EXPECT_EQ(t.me().fukidasi->text(), "Cake\n请给我");
  EXPECT_EQ(t.me().money, cafe::mealPrice) << "the waitress charges at the hand-over";

  // Walking off stands the player up; the chair and the order are given back.
  engine::ScriptedInput::press("s");
  for (int i = 0; i < 90 && t.me().isSitdown; ++i) t.frames();
  t.frames(20);
  engine::ScriptedInput::release("s");
  t.frames(2);
  EXPECT_FALSE(t.me().isSitdown);
  EXPECT_EQ(record->reserveNo, -1);
  EXPECT_EQ(t.me().cafeState, 0);
  EXPECT_TRUE(t.me().cafeOrder.empty());
  t.me().money = money;
}
