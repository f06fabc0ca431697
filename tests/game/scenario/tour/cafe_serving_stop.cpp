// The player as the waitress: a seated customer takes the dish it ordered from the player's hand, and
// the player is paid for it.
#include <cmath>
#include <string>

#include "engine/scene/scene.h"
#include "game/schedule/cafe.h"
#include "game/vocab/cafe_kinds.h"
#include "game/world/point.h"
#include "tests/game/scenario/action_tour.h"

namespace {

using engine::Vec3;
using st = Character::st;

// A townsperson sent to the cafe the ordinary way and walked straight to its chair, seated and
// ordering. (A student numbered past the school's students would be parked and hold nothing.)
Character& seatedCustomer(test::ActionTour& t) {
  Character& c = t.personAt(kind::crowd, t.me().transform().position() + Vec3(20, 0, 0));
  c.money = cafe::mealPrice;
  c.hungry = 50;
  c.state = st::cafe;
  c.newGoal();
  for (int i = 0; i < 900 && c.cafeState != 2; ++i) {
    if (c.goal && !c.isGoal && c.cafeState == 1) {
      c.transform().setPosition(c.goal->transform().position());
      c.isGoal = true;
      c.isGoal2 = false;
    }
    t.frames();
  }
  c.cafeTargeted = t.me().no;  // no waitress takes this order: the player serves it
  return c;
}

std::string wagesShown(test::ActionTour& t) {
  std::string shown;
  for (const auto& o : t.game().scene.objects())
    if (auto* pt = o->getComponent<point>(); pt && !pt->text.empty() && pt->text[0] == '+') shown += pt->text;
  return shown;
}

}  // namespace

TOUR_STOP(180, TheWaitressHandsACustomerItsDish) {
  Character& c = seatedCustomer(t);
  ASSERT_EQ(c.cafeState, 2) << "the customer never ordered";
  ASSERT_FALSE(c.cafeOrder.empty());

  // Beside the customer, facing it, with the dish it ordered in hand.
  const Vec3 seat = c.transform().position();
  const Vec3 at = seat + c.transform().right() * 0.7f;
  const float yaw = glm::degrees(std::atan2(seat.x - at.x, seat.z - at.z));
  t.standAt(at, yaw);
  auto dish = engine::Templates::create(cafe::dishTemplate(c.cafeType, c.cafeOrder), at, engine::kIdentity);
  ASSERT_TRUE(dish);
  dish->setName(c.cafeOrder);
  t.me().itemEquipRightHand(dish.get());
  t.me().holdItem = dish;
  t.frames(45);  // the camera catches up with the player, so that its floating texts are seen
  EXPECT_EQ(t.prompt1(), "(A)交付 (B)重新检查订单\n#" + std::to_string(c.no + 1) + " " + t.me().getName(c.no));

  const int money = t.me().money;
  t.tap("j");
  EXPECT_GT(t.me().money, money) << "paid for the dish";
  EXPECT_EQ(wagesShown(t), "+" + std::to_string(t.me().money - money) + "元");
  EXPECT_FALSE(t.me().holdItem);
  EXPECT_EQ(c.holdItem.get(), dish.get());
  EXPECT_EQ(c.cafeState, 3) << "the customer has paid for its meal";

  // The maid cafe's love injection holds the player still for a while; then the customer eats away
  // from the later stops.
  for (int i = 0; i < 200 && t.me().freeze; ++i) t.frames();
  EXPECT_FALSE(t.me().freeze);
  c.transform().setPosition(at + Vec3(0, 0, 60));
}
