// A cafe waitress: takes a post by a chair of her cafe, then scans everyone over and over, greets and
// sees off the maid cafe's customers, and serves each order of her cafe: takes it, fetches the dish,
// hands it over and steps aside, and at the maid cafe gives the customer the love injection.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/schedule/cafe.h"
#include "game/schedule/school_day.h"
#include "game/vocab/cafe_kinds.h"
#include "game/vocab/people.h"
#include "game/world/chair.h"

using namespace school_day;

namespace {

constexpr int kChairDraws = 100;
constexpr float kSlowest = 2.5f, kFastest = 3.5f;
constexpr float kPostOffChair = 1.5f, kStepAside = 0.6f;
constexpr float kGreetingReach = 5, kFarewellNearest = 1;
constexpr float kStart = 2, kSettle = 0.2f, kRescan = 0.2f, kPoll = 0.1f, kNoPostRetry = 2;  // real seconds

int servingKind(int no) {
  return no == people::fastFoodNaoko || no == people::cafeMaidStudent ? cafe::fastFood : cafe::maid;
}

// A chair of her cafe, drawn at random; none when the draws found none.
engine::Ref<engine::SceneObject> drawPostChair(const Character& waitress, int kind) {
  const Main* director = waitress.main.get();
  if (!director || director->CafeChair.empty()) return {};
  const auto& chairs = director->CafeChair;
  for (int i = 0; i < kChairDraws; ++i) {
    const auto& drawn = chairs[static_cast<size_t>(engine::Random::range(0, static_cast<int>(chairs.size())))];
    if (const chair* seat = cafe::chairOf(drawn); seat && seat->type == kind) return drawn;
  }
  return {};
}

// Sets off to stand near the chair rather than on it.
void walkToPost(Character& waitress, const engine::Ref<engine::SceneObject>& post) {
  waitress.goal = post;
  waitress.goalNo = -1;
  waitress.goalBias = waitress.getEscapePos(kPostOffChair) - waitress.transform().position();
  planWalk(waitress);
}

// Sets off to a point 1 m in front of the customer.
void approach(Character& waitress, const Character& customer) {
  waitress.goal = {};
  waitress.goalPos = customer.transform().position();
  waitress.goalBias = customer.transform().forward();
  planWalk(waitress);
}

float distanceTo(const Character& a, const Character& b) {
  return engine::distance(a.transform().position(), b.transform().position());
}

bool stillOrdered(int customerNo) {
  const Character* customer = Main::personAt(customerNo);
  return customer && !customer->cafeOrder.empty() && customer->cafeState == 2;
}

void emptyHand(Character& waitress) {
  waitress.holdItem = {};
  waitress.isItemHave = -1;
}

void dropDish(Character& waitress) {
  if (waitress.holdItem) engine::destroy(waitress.holdItem.get());
  emptyHand(waitress);
}

// The player pays at the hand-over; everyone else pays in its own routine.
void chargePlayer(Character& waitress, Character& player) {
  player.pointText("-$1.5", engine::Vec4(1, 0, 0, 1));
  player.money -= cafe::mealPrice;
  player.cafeOrder.clear();
  if (waitress.main) waitress.playSound(waitress.main->se11);
  player.cafeState = 3;
  player.say("Thanks", "谢谢");
  if (player.anim) player.anim->setTrigger("Greet");
}

// Gives the dish in her hand to the customer, or throws it away when the customer cannot take it.
void handDishTo(Character& waitress, Character& customer) {
  const bool isPlayer = customer.no == people::player;
  const bool playerCannotPay = isPlayer && customer.money < cafe::mealPrice;
  if (customer.holdItem || playerCannotPay) {
    if (playerCannotPay) customer.cafeOrder.clear();  // nothing is charged
    dropDish(waitress);
    return;
  }
  customer.holdItem = waitress.holdItem;
  customer.isItemHave = waitress.isItemHave;
  customer.itemEquipRightHand(customer.holdItem.get());
  if (isPlayer) chargePlayer(waitress, customer);
  else
    waitress.money += cafe::waitressTip;
  emptyHand(waitress);
}

}  // namespace

engine::Routine Character::stateCafeMaid() {
  co_await engine::waitSeconds(kStart);
  const int kind = servingKind(no);
  showTalkText("");
  speed = engine::Random::range(kSlowest, kFastest);

  engine::Ref<engine::SceneObject> post;
  while (true) {
    post = drawPostChair(*this, kind);
    if (post) {
      walkToPost(*this, post);
      while (!isGoal && !isGoal2) co_await engine::nextFrame();
      if (isGoal) break;
      continue;
    }
    engine::log::once("no cafe post " + std::to_string(kind),
                      "no cafe chair of kind " + std::to_string(kind) + " came up: its waitresses wait for one");
    co_await engine::waitSeconds(kNoPostRetry);
  }
  dropBag();
  if (post) transform().setRotation(post->transform().rotation());
  personalSpace();
  co_await engine::waitSeconds(kSettle);

  while (true) {
    for (int i = 0; i < static_cast<int>(Main::ch.size()); ++i) {
      isGoal = true;  // she counts as standing still while she looks round
      Character* customer = Main::personAt(i);
      if (!customer) continue;
      const float away = distanceTo(*this, *customer);
      if (kind == cafe::maid && customer->cafeState == 1 && away <= kGreetingReach) {
        say(customer->sex == 1 ? "Welcome home, Master!" : "Welcome home, Mistress!",
            customer->sex == 1 ? "回来了，主人" : "回来啦，大小姐");
        LookAtNow(i);
        if (anim) anim->setTrigger("Greet");
        customer->cafeState = 1;
        co_await engine::waitSeconds(cafe::pause(2));
        showTalkText("");
        customer = Main::personAt(i);
        if (!customer) continue;
      }
      if (kind == cafe::maid && customer->cafeState == 4 && away >= kFarewellNearest && away <= kGreetingReach) {
        say("Thank you \nfor\n coming today.", "走好!");
        LookAtNow(i);
        if (anim) anim->setTrigger("Greet");
        customer->cafeState = 5;
        co_await engine::waitSeconds(cafe::pause(3));
        showTalkText("");
        customer = Main::personAt(i);
        if (!customer) continue;
      }
      if (customer->cafeType == kind && !customer->cafeOrder.empty() && customer->cafeTargeted == -1 &&
          customer->cafeState == 2) {
        customer->cafeTargeted = no;
        co_await startRoutine(serveCafeCustomer(i, kind));
      }
    }
    co_await engine::waitSeconds(kRescan);
  }
}

engine::Routine Character::serveCafeCustomer(int no2, int cafeKind) {
  // Taking the order.
  while (true) {
    Character* customer = Main::personAt(no2);
    if (!customer) co_return;
    approach(*this, *customer);
    while (!isGoal && !isGoal2 && cafe::visitStep(no2) == 2) co_await engine::waitSeconds(kPoll);
    customer = Main::personAt(no2);
    if (!customer || customer->cafeState != 2) {
      if (customer && customer->cafeTargeted == no) customer->cafeTargeted = -1;
      isGoal = true;
      co_return;
    }
    if (isGoal) break;
    co_await engine::waitSeconds(cafe::pause(1));
  }
  personalSpace();
  say("Are you ready\n to order?", "请问您点什么菜?");
  LookAtNow(no2);
  co_await engine::waitSeconds(cafe::pause(2));
  if (const Character* customer = Main::personAt(no2))
    showTalkText(customer->cafeOrder + (Main::English ? "\nSure" : "\n是吧"));
  co_await engine::waitSeconds(cafe::pause(1));
  say("I’ll be \nright back\n with it", "请稍等一下");
  if (anim) anim->setTrigger("Greet");
  co_await engine::waitSeconds(cafe::pause(1));
  showTalkText("");

  // Fetching the dish from the counter.
  bool fetched = false;
  for (const auto& dish : cafe::dishes(main.get(), cafeKind)) {
    const Character* customer = Main::personAt(no2);
    if (!customer || customer->cafeState == 0) co_return;
    if (!dish || dish->name() != customer->cafeOrder) continue;
    goal = dish;
    planWalk(*this);
    while (true) {
      while (!isGoal && !isGoal2 && stillOrdered(no2)) co_await engine::waitSeconds(kPoll);
      if (stillOrdered(no2) && isGoal2) {
        planWalk(*this);
        continue;
      }
      break;
    }
    if (!stillOrdered(no2) || !isGoal || !dish) co_return;
    transform().setPosition(dish->transform().position());
    LookAtNow(dish.get());
    const auto made = engine::Templates::create(cafe::dishTemplate(cafeKind, dish->name()), transform().position(),
                                                transform().rotation());
    if (!made) co_return;
    std::string name = made->name();
    if (const size_t clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
    made->setName(name);
    itemEquipRightHand(made.get());
    holdItem = made;
    co_await engine::waitSeconds(speedDivided(1));
    fetched = true;
    break;
  }
  if (!fetched) co_return;  // nothing of that name on the counter: the order stays hers

  // Bringing it.
  while (true) {
    Character* customer = Main::personAt(no2);
    if (customer) approach(*this, *customer);
    while (!isGoal && !isGoal2 && stillOrdered(no2)) co_await engine::waitSeconds(kPoll);
    if (!stillOrdered(no2)) {
      dropDish(*this);
      co_return;
    }
    if (isGoal) break;
    co_await engine::waitSeconds(speedDivided(1));
  }
  say("Here’s \nyour order", "让您久等了");
  LookAtNow(no2);
  if (anim) anim->setTrigger("Greet");
  co_await engine::waitSeconds(cafe::pause(1));
  Character* customer = Main::personAt(no2);
  if (!customer || !holdItem) {
    dropDish(*this);
    co_return;
  }
  handDishTo(*this, *customer);

  // Out of the way, and at the maid cafe a parting show.
  goal = {};
  goalPos = getEscapePos(kStepAside);
  planWalk(*this);
  while (!isGoal && cafe::visitStep(no2) != 0) co_await engine::nextFrame();
  if (cafe::visitStep(no2) == 0) co_return;
  LookAtNow(no2);
  if (cafeKind == cafe::maid) co_await startRoutine(stateHeartAttack(no2));
}
