// A cafe customer: reserves a chair of either cafe, sits, orders, waits for the dish, pays for it,
// eats and leaves. It meets the waitress only through its cafe fields and its hand.
#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/schedule/cafe.h"
#include "game/schedule/school_day.h"
#include "game/vocab/cafe_kinds.h"
#include "game/world/chair.h"
#include "game/world/tray.h"

using namespace school_day;

namespace {
using st = Character::st;

constexpr float kLeastHunger = 10;
constexpr int kChairDraws = 100;
constexpr float kSlowest = 2.5f, kFastest = 3.5f;
constexpr float kMaleSitsBack = 0.2f;
constexpr float kBeforeReserving = 2, kThanks = 2, kBeforeEating = 2, kEating = 4, kAfterEating = 1;  // real seconds

// The dishes the counter's menu names in Chinese; others are shown as they are called.
constexpr cafe::DishName kChineseDishes[] = {{"burger", "汉堡包"},
                                             {"cheese_burger", "吉士汉堡包"},
                                             {"double_burger", "双层汉堡"},
                                             {"double_cheese_burger", "双层芝士汉堡"},
                                             {"fish_burger", "鱼汉堡"}};

// A waitress takes an order only at step 2, with cafeOrder filled and cafeTargeted at -1, so both
// must be set before this call.
void announceOrder(Character& customer) {
  customer.say("I'd like\n the " + customer.cafeOrder,
               std::string(cafe::chineseName(customer.cafeOrder, kChineseDishes)) + "\n请给我");
  customer.cafeState = 2;
}

void freeChair(chair* seat) {
  if (seat) seat->reserveNo = -1;
}

void leaveForFreeTime(Character& customer, chair* seat) {
  freeChair(seat);
  cafe::resetVisit(customer);
  handOver(customer, st::freetime);
}

// Reserves a random free chair of either cafe and sets off to it; none when every draw hit a held one.
chair* reserveChair(Character& customer) {
  const Main* director = customer.main.get();
  if (!director || director->CafeChair.empty()) {
    engine::log::once("no cafe chairs", "the scene has no cafe chairs: customers go back to free time");
    return nullptr;
  }
  const auto& chairs = director->CafeChair;
  // The limit ends the search when every chair is held. It can also miss a free one: with 1 of 20
  // chairs free, all 100 draws fail about 0.6% of the time (0.95 to the power 100).
  for (int i = 0; i < kChairDraws; ++i) {
    const auto& drawn = chairs[static_cast<size_t>(engine::Random::range(0, static_cast<int>(chairs.size())))];
    chair* seat = cafe::chairOf(drawn);
    if (!seat || seat->reserveNo != -1) continue;
    // The chair is taken at the draw, before the walk, so later draws by others skip it. Its type
    // decides which cafe's menu and waitresses the customer gets, and step 1 is what a maid
    // greets.
    seat->reserveNo = customer.no;
    customer.cafeState = 1;
    customer.cafeType = seat->type;
    customer.goal = drawn;
    planWalk(customer);
    return seat;
  }
  return nullptr;
}

void sitDown(Character& customer) {
  // The hand must be empty: stateCafe takes whatever appears in it for the served dish, and a
  // waitress throws her dish away when the customer already holds something.
  if (customer.holdItem) customer.ItemDrop();
  // goal is dereferenced unchecked, so the caller has to test it first.
  sitAt(customer, *customer.goal);
  if (customer.anim) {
    customer.anim->setFloat("speed", 0);
    customer.anim->setBool("Crouch", false);
  }
  customer.isCrouch = false;
  // This shifts the position sitAt gave, so it comes after it: facing +z at z = 5, he ends at z =
  // 4.8.
  if (customer.sex == 1)
    customer.transform().setPosition(customer.transform().position() - customer.transform().forward() * kMaleSitsBack);
}

// A random dish of the chair's cafe; "" when that cafe has none.
std::string drawDish(const Character& customer) {
  const auto& menu = cafe::dishes(customer.main.get(), customer.cafeType);
  if (menu.empty()) return "";
  const auto& dish = menu[static_cast<size_t>(engine::Random::range(0, static_cast<int>(menu.size())))];
  // A list entry whose object is gone also gives "", which the caller treats like an empty menu.
  return dish ? dish->name() : "";
}

// Only a dish or a food goes back as a tray to be thrown away; anything else keeps what it is.
bool isMeal(Character& customer, engine::SceneObject* item) {
  return cafe::isDishName(customer.main.get(), item->name()) || item->getComponent<tray>() || customer.isFoods(item);
}

// Step 3 with no order tells the waitresses that this customer is served, so their scan passes it
// by.
void pay(Character& customer) {
  customer.cafeState = 3;
  customer.cafeOrder.clear();
  customer.pointText("-$1.5", engine::Vec4(1, 0, 0, 1));
  customer.money -= cafe::mealPrice;
  if (customer.main) customer.playSound(customer.main->se11);
  customer.say("Thanks", "谢谢");
  if (customer.anim) customer.anim->setTrigger("Greet");
}

}  // namespace

// The visit moves cafeState from 0 to 1 on the way to the chair, 2 once ordered, 3 when paid and 4
// when finished; the waitress reads these steps to decide what to do. Both early exits come before
// a chair is reserved, so they have none to free. A hunger of 9.9 turns the customer away, 10 lets
// it in.
engine::Routine Character::stateCafe() {
  if (money < cafe::mealPrice) {
    say("Not enough money", "没有钱");
    handOver(*this, st::freetime);
    co_return;
  }
  if (hungry < kLeastHunger) {
    handOver(*this, st::freetime);
    co_return;
  }
  co_await engine::waitSeconds(kBeforeReserving);

  showTalkText("");
  cafe::resetVisit(*this);
  speed = engine::Random::range(kSlowest, kFastest);
  // Held as a Ref because the routine sleeps many times and the chair may vanish meanwhile; it is
  // tested again after the walk, and freeChair accepts null.
  const Ref<chair> seat(reserveChair(*this));
  if (!seat) {
    cafe::resetVisit(*this);
    handOver(*this, st::freetime);
    co_return;
  }

  while (true) {
    if (isGoal2) {
      leaveForFreeTime(*this, seat.get());
      co_return;
    }
    if (isGoal) break;
    co_await engine::nextFrame();
  }
  if (!goal || !seat) {
    standUpAnimator(*this);
    leaveForFreeTime(*this, seat.get());
    co_return;
  }
  if (seat->reserveNo != no) {  // somebody else sat down first
    seat->reserveNo = -1;
    cafe::resetVisit(*this);
    standUpAnimator(*this);
    co_return;
  }
  sitDown(*this);
  say("Excuse me", "请订购");
  co_await engine::waitSeconds(cafe::pause(2));

  cafeOrder = drawDish(*this);
  if (cafeOrder.empty()) {
    engine::log::once("no dishes " + std::to_string(cafeType),
                      "cafe kind " + std::to_string(cafeType) + " has no dishes: its customers leave");
    standUpAnimator(*this);
    leaveForFreeTime(*this, seat.get());
    co_return;
  }
  announceOrder(*this);

  // Each round handles one item put in the hand; a wrong one leads to a new round with the same
  // order.
  while (true) {
    while (!holdItem) co_await engine::nextFrame();
    if (cafeState != 2) {
      freeChair(seat.get());
      handOver(*this, st::freetime);
      co_return;
    }
    // This is a plain name match, which works because the waitress strips "(Clone)" from the dish
    // she makes.
    if (holdItem->name() == cafeOrder) break;

    // The answer is stored because the rename to "tray" would change what a later name check
    // finds.
    const bool meal = isMeal(*this, holdItem.get());
    if (meal) holdItem->setName("tray");
    co_await engine::waitSeconds(speedDivided(1));
    say("I don't think\n I ordered this.", "和订单不一样!");
    co_await engine::waitSeconds(cafe::pause(2));
    if (meal) co_await startRoutine(ItemDrop(1));
    else
      ItemDrop();
    co_await engine::waitSeconds(cafe::pause(2));
    // The first waitress's claim would otherwise stay and no one would serve the order again. It
    // is released only after the hand is emptied, or the next dish could be thrown away on
    // arrival.
    cafeTargeted = -1;
    announceOrder(*this);
  }

  pay(*this);
  co_await engine::waitSeconds(kThanks);

  if (anim) anim->setTrigger("Eat");
  co_await engine::waitSeconds(kBeforeEating);
  EatOrDrinkSound();
  co_await engine::waitSeconds(kEating);
  // The object is destroyed before the reference is cleared, since the reference is how it is
  // reached here.
  if (holdItem) engine::destroy(holdItem.get());
  holdItem = {};
  isItemHave = -1;
  co_await engine::waitSeconds(kAfterEating);
  say("Good", "好极了");
  mealEffect(*this);
  co_await engine::waitSeconds(cafe::pause(5));

  // Step 4 is the maid's cue to say goodbye, which moves it to 5. The pause gives her scan time to
  // notice before the chair is freed; the step itself is cleared by the next visit's resetVisit.
  cafeState = 4;
  co_await engine::waitSeconds(cafe::pause(2));
  freeChair(seat.get());
  handOver(*this, st::freetime);
}
