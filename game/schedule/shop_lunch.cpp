// Lunch from the shops: at the school shop the clerk sells the food and the buyer eats it seated; at
// the town shop nobody serves, the buyer eats standing, or the family at home on its own sofa.
#include <array>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/object_names.h"
#include "game/person/character.h"
#include "game/schedule/school_day.h"
#include "game/vocab/cafe_kinds.h"
#include "game/vocab/kinds.h"
#include "game/vocab/shop_prices.h"

using namespace school_day;

namespace {
using st = Character::st;

constexpr float kLeastHunger = 15;
constexpr int kCafeDraws = 10000, kCafeBelow = 4000;        // 40 % of those who can afford it
constexpr float kClerkAtCounter = 2, kClerkWaitMost = 120;  // metres; real seconds
constexpr float kFoodAbove = 0.5f;
constexpr float kMostDawdle = 8, kLeastHaggle = 1, kMostHaggle = 3;  // game seconds
constexpr float kBeforeMeal = 10, kSofaSettles = 2;                  // real seconds; game seconds
constexpr float kBeforeEat = 2, kBeforeSound = 2, kChewing = 5, kAfterMeal = 5, kDigesting = 10;  // real seconds
// The family at home eat on their own sofa: persons 0 to 3's points.
constexpr std::array<size_t, 4> kHomeSofa{7, 12, 2, 15};
const engine::Vec4 kPaid(1, 0, 0, 1);

bool gone(const Character* person) { return !person || person->isDead; }

// The town shop's hand-overs: home, but the police, who have no home, back to free time.
int townShopEnd(const Character& buyer) { return buyer.type == kind::vuruzu ? st::freetime : st::home; }

// Food already in the hand is eaten instead of buying more.
engine::Routine eatWhatIsHeld(Character& self, int then) {
  co_await self.startRoutine(self.eatFood());
  if (self.isDead) co_return;
  self.say("Gochisosama!", "我吃饱了！");
  self.itemDelete();
  handOver(self, then);
}

engine::Routine eatTheFood(Character& self) {
  self.say("Itadakimasu!", "我开动了！");
  co_await engine::waitSeconds(kBeforeEat);
  if (self.anim) self.anim->setTrigger("Eat");
  co_await engine::waitSeconds(kBeforeSound);
  self.EatOrDrinkSound();
  co_await engine::waitSeconds(kChewing);
  mealEffect(self);
  co_await engine::waitSeconds(kAfterMeal);
  self.itemDelete();
  co_await engine::waitSeconds(kDigesting);
  self.say("Gochisosama!", "我吃饱了！");
}

// Waits until the sit-down the animator was just given has played in.
engine::Routine settleIntoSeat(Character& self) {
  co_await engine::nextFrame();
  while (self._transitionInfo.ends_with("-> SitDown")) co_await engine::nextFrame();
}

void faceTheGoal(Character& self) {
  if (self.goal) self.transform().setRotation(self.goal->transform().rotation());
}

// One of the shop's foods, each equally likely; "" when the person's food table lacks them.
std::string drawShopFood(Character& self) {
  const int count = static_cast<int>(self.foods.size());
  bool any = false;
  for (int i = 0; i < count && !any; ++i) any = self.isBuyFood(i);
  if (!any) {
    engine::log::once("no shop foods", "the food table has no shop foods: nobody can buy at the shops");
    return "";
  }
  int drawn = 0;
  do {
    drawn = engine::Random::range(0, count);
  } while (!self.isBuyFood(drawn));
  return self.foods[static_cast<size_t>(drawn)];
}

// The bought food, made above the school shop's counter and put in the right hand; false (nothing made)
// when there is no counter or no such food.
bool takeFood(Character& self, const std::string& food) {
  if (!self.shop || food.empty()) {
    engine::log::once("no shop counter", "the school shop's counter \"/School/shop2\" is missing: no food is sold");
    return false;
  }
  auto made = engine::Templates::create(
      "foods/" + food, self.shop->transform().position() + engine::Vec3(0, kFoodAbove, 0), engine::kIdentity);
  if (!made) {
    engine::log::once("no food " + food, "the shop food \"foods/" + food + "\" has no template: nothing is sold");
    return false;
  }
  removeCloneSuffix(made.get());
  self.holdItem = made;
  self.itemEquipRightHand(made.get());
  return true;
}

// The walk the dispatcher planned, frame by frame; false once the person is no longer hungry.
engine::Routine walkWhileHungry(Character& self, bool& arrived) {
  arrived = false;
  while (!self.isGoal) {
    if (self.hungry < kLeastHunger) co_return;
    co_await engine::nextFrame();
  }
  arrived = true;
}

engine::Routine walkToGoal(Character& self) {
  while (!self.isGoal) co_await engine::nextFrame();
}

void sitOnGoal(Character& self) {
  if (self.goal) sitAt(self, *self.goal);
}
}  // namespace

engine::Routine Character::stateGotoShop() {
  if (isFoods(holdItem.get())) {
    co_await startRoutine(eatWhatIsHeld(*this, st::freetime));
    co_return;
  }
  if (money < prices::shopFood) {
    say("no enough money.", "没有钱");
    handOver(*this, st::freetime);
    co_return;
  }
  if (hungry < kLeastHunger) {
    say("I'm not hungry.", "肚子不饿");
    handOver(*this, st::freetime);
    co_return;
  }
  co_await engine::waitSeconds(speedDivided(engine::Random::range(0.f, kMostDawdle)) + 1);

  if (engine::Random::range(0, kCafeDraws) < kCafeBelow && money >= cafe::mealPrice) {
    state = st::cafe;
    co_await startRoutine(stateCafe());
    handOver(*this, st::freetime);
    co_return;
  }
  emotion += 10;
  standUpAnimator(*this);
  while (isAnime("SitDown")) co_await engine::nextFrame();
  isGoal = false;
  isGoal2 = false;
  say("I need to \nhurry to the store", "快去买");

  bool arrived = false;
  co_await startRoutine(walkWhileHungry(*this, arrived));
  if (!arrived) {
    handOver(*this, st::freetime);
    co_return;
  }
  faceTheGoal(*this);
  personalSpace();
  Character* clerk = Main::personAt(Main::shopperNo);
  if (gone(clerk) || !shop) {
    if (!shop) engine::log::once("no shop counter", "the school shop's counter \"/School/shop2\" is missing");
    handOver(*this, st::freetime);
    co_return;
  }

  // The clerk's absence is timed in real frame time.
  for (float waited = 0;
       glm::distance(clerk->transform().position(), shop->transform().position()) > kClerkAtCounter;) {
    co_await engine::nextFrame();
    waited += engine::Time::frameTime();
    clerk = Main::personAt(Main::shopperNo);
    if (waited > kClerkWaitMost || gone(clerk)) {
      handOver(*this, st::freetime);
      co_return;
    }
  }
  if (holdItem) ItemDrop();
  LookAtNow(clerk->no);

  while (clerk->isAnime("Greet")) co_await engine::nextFrame();
  say("I’ll take this.", "我就要它了");
  emotion += 10;
  clerk->emotion += 10;
  if (clerk->anim) clerk->anim->setTrigger("Greet");
  co_await engine::waitSeconds(speedDivided(engine::Random::range(kLeastHaggle, kMostHaggle)));

  const std::string food = drawShopFood(*this);
  if (!takeFood(*this, food)) {
    handOver(*this, st::freetime);
    co_return;
  }
  if (main) playSound(main->se11);
  if (Character* seller = Main::personAt(Main::shopperNo)) seller->money += prices::shopFood;
  money -= prices::shopFood;

  getSeat();
  if (goal) {
    planWalk(*this);
    co_await startRoutine(walkToGoal(*this));
    if (goal) {
      sitOnGoal(*this);
      co_await startRoutine(settleIntoSeat(*this));
    }
  }
  co_await engine::waitSeconds(kBeforeMeal);
  co_await startRoutine(eatTheFood(*this));
  handOver(*this, st::freetime);
}

engine::Routine Character::stateGotoShop2() {
  const int end = townShopEnd(*this);
  if (isFoods(holdItem.get())) {
    co_await startRoutine(eatWhatIsHeld(*this, end));
    co_return;
  }
  if (hungry < kLeastHunger) {
    say("I'm not hungry.", "肚子不饿");
    handOver(*this, end);
    co_return;
  }
  if (money < prices::shopFood) {
    say("no enough money.", "没有钱");
    handOver(*this, end);
    co_return;
  }
  emotion += 10;
  standUpAnimator(*this);
  while (isAnime("SitDown")) co_await engine::nextFrame();
  isGoal = false;
  isGoal2 = false;
  say("Hurry to the store", "赶紧去商店");

  bool arrived = false;
  co_await startRoutine(walkWhileHungry(*this, arrived));
  if (!arrived) {
    handOver(*this, end);
    co_return;
  }
  faceTheGoal(*this);
  personalSpace();
  if (holdItem) ItemDrop();
  say("I’ll take this.", "请给我这个");
  emotion += 10;
  co_await engine::waitSeconds(speedDivided(engine::Random::range(kLeastHaggle, kMostHaggle)));

  const std::string food = drawShopFood(*this);
  if (!takeFood(*this, food)) {
    handOver(*this, end);
    co_return;
  }
  if (main) playSound(main->se11);
  money -= prices::shopFood;
  pointText("-$1.2", kPaid);

  if (type != kind::vuruzu && no >= 0 && no < static_cast<int>(kHomeSofa.size())) {
    const ObjectRef sofa = directorPoint(*this, kHomeSofa[static_cast<size_t>(no)]);
    if (!nameHas(sofa, "sofa")) {
      handOver(*this, end);
      co_return;
    }
    goal = sofa;
    goalNo = -1;
    planWalk(*this);
    co_await startRoutine(walkToGoal(*this));
    if (!nameHas(goal, "sofa")) {
      handOver(*this, end);
      co_return;
    }
    sitOnGoal(*this);
    co_await engine::waitSeconds(speedDivided(kSofaSettles));
  }
  co_await startRoutine(eatTheFood(*this));
  handOver(*this, end);
}
