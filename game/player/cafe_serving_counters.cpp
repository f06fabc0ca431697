// Buying with an empty hand: a drink at one of the four machines, or a food drawn at random at the
// school shop's counter or at the second food counter. The machines come first: standing at a machine
// and a counter at once, the machine's prompt is the one shown.
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/object_names.h"
#include "game/person/character.h"
#include "game/player/action_frame.h"
#include "game/player/animator_params.h"
#include "game/vocab/missions.h"
#include "game/vocab/people.h"
#include "game/vocab/shop_prices.h"

namespace {

constexpr float kCounterReach = 0.6f;
constexpr float kShopClerkNear = 2;        // from the school shop's counter
constexpr float kCounterClerkNear = 2.5f;  // from the second counter
constexpr float kFoodAbove = 0.5f;
constexpr size_t kSecondCounterPoint = 1;  // in Main::points
static_assert(people::clerk == Main::TeacherStartNo + Main::classMax, "the clerk comes right after the class teachers");
const engine::Vec4 kRed(1, 0, 0, 1);

float distanceTo(const Character& c, const engine::SceneObject& place) {
  return engine::distance(c.transform().position(), place.transform().position());
}

// Foods 2 to 10 and 16 to 20 of the food list are sold, each as likely as the others.
int drawSoldFood(const Character& buyer) {
  std::vector<int> sold;
  for (int i = 0; i < static_cast<int>(buyer.foods.size()); ++i)
    if ((i >= 2 && i <= 10) || (i >= 16 && i <= 20)) sold.push_back(i);
  if (sold.empty()) return -1;
  return sold[static_cast<size_t>(engine::Random::range(0, static_cast<int>(sold.size())))];
}

// The food comes out above the school shop's counter, wherever it was bought, and goes straight to
// the hand.
engine::Ref<engine::SceneObject> makeSoldFood(const Character& buyer, const engine::SceneObject& counter, int code) {
  const engine::SceneObject& above = buyer.shop ? *buyer.shop : counter;
  const std::string path = "foods/" + buyer.foods[static_cast<size_t>(code)];
  auto food =
      engine::Templates::create(path, above.transform().position() + engine::Vec3(0, kFoodAbove, 0), engine::kIdentity);
  if (!food) {
    engine::log::once("no template " + path, "the counter has no food template \"" + path + "\": nothing is sold");
    return {};
  }
  removeCloneSuffix(food.get());
  return food;
}

// The counter's clerk at the counter, if any; the school shop's clerk is paid, greets and counts the
// player's mission, the second counter's takes the money for nobody.
struct Counter {
  engine::SceneObject* place;
  Character* clerk;
  bool clerkPaid;
};

bool foodCounter(Character& buyer, Main& m, const Counter& c) {
  if (!c.place || distanceTo(buyer, *c.place) >= kCounterReach) return false;
  if (!c.clerk) {
    buyer.showActionText1(Main::pickText("You can't buy\nbecause no clerk", "因为没有店员\n你不能购买"));
    return true;
  }
  if (buyer.money < prices::shopFood) {
    buyer.showActionText1(Main::pickText("Not enough money($1.2)", "钱不够(120元)"));
    return true;
  }
  buyer.showActionText1(Main::pickText("(A)Buy food($1.2)", "(A)购买食品(120元)"));
  if (!m.buttonA()) return true;
  const int code = drawSoldFood(buyer);
  if (code < 0) {
    engine::log::once("no food to sell", "the food list has no food the counters sell: nothing is sold");
    return true;
  }
  auto food = makeSoldFood(buyer, *c.place, code);
  if (!food) return true;
  if (c.clerkPaid) animTrigger(c.clerk->anim, "Greet");
  buyer.playSound(m.se11);
  if (c.clerkPaid) {
    m.SetMissionComplete(mission::buySweetAtSchoolStore);
    c.clerk->money += prices::shopFood;
  }
  buyer.money -= prices::shopFood;
  buyer.pointText(Main::pickText("-$1.2", "-120元"), kRed);
  buyer.holdItem = food;
  buyer.isItemHave = code;
  buyer.itemEquipRightHand(food.get());
  return true;
}

Counter schoolShop(Character& buyer) {
  if (!buyer.shop) engine::log::once("no school shop counter", "the scene has no school shop counter");
  Character* clerk = Main::personAt(Main::shopperNo);
  if (clerk && (clerk->isDead || !buyer.shop || distanceTo(*clerk, *buyer.shop) > kShopClerkNear)) clerk = nullptr;
  return {buyer.shop.get(), clerk, true};
}

Counter secondCounter(const Main& m) {
  if (m.points.size() <= kSecondCounterPoint || !m.points[kSecondCounterPoint]) {
    engine::log::once("no second food counter", "the scene has no second food counter point");
    return {nullptr, nullptr, false};
  }
  engine::SceneObject* place = m.points[kSecondCounterPoint].get();
  Character* clerk = Main::personAt(people::clerk);
  if (clerk && distanceTo(*clerk, *place) > kCounterClerkNear) clerk = nullptr;
  return {place, clerk, false};
}

}  // namespace

bool Character::drinkAndFoodCounterLine(ActionFrame&) {
  if (holdItem) return false;
  if (autoBender(drink.get(), "Cola") || autoBender(drink2.get(), "water_bottle") || autoBender(drink3.get(), "Cola") ||
      autoBender(drink4.get(), "Cola"))
    return true;
  Main& m = *main;
  return foodCounter(*this, m, schoolShop(*this)) || foodCounter(*this, m, secondCounter(m));
}
