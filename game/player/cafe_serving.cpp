// Serving as the waitress: a seated cafe customer in reach takes the dish the player holds, and the
// player is paid for it when it is what the customer ordered; or the customer repeats its order. A
// burger tray is named from what was stacked on it before it is handed over.
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/player/action_frame.h"
#include "game/schedule/cafe.h"
#include "game/vocab/cafe_kinds.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "game/world/tray.h"

namespace {

constexpr float kTooClose = 0.1f;  // a person this near is not taken as the one in reach
constexpr int kPiledUp = 2;        // more steaks, fish or cheese slices than this on one tray
const engine::Vec4 kYellow(1, 1, 0, 1);

bool waitsForItsDish(const Character& c) {
  return kind::isHuman(c.type) && !c.isDead && !c.freeze && c.state == Character::st::cafe && !c.cafeOrder.empty();
}

Character* customerInReach(const ActionFrame& f) {
  if (!f.nearestInReach() || f.nearestDistance <= kTooClose) return nullptr;
  Character* c = Main::personAt(f.nearestNo);
  return c && waitsForItsDish(*c) ? c : nullptr;
}

// The burger a tray's stack makes; a stack that makes none is "no bun" or "unknown".
std::string burgerOf(const tray& t) {
  if (t.bun < 1) return "no bun";
  if (t.fish != 0) return t.fish >= 1 && t.steak == 0 && t.chease >= 0 ? "fish_burger" : "unknown";
  if (t.chease < 0) return "unknown";
  if (t.steak >= 2) return t.chease >= 2 ? "double_cheese_burger" : "double_burger";
  if (t.steak == 1) return t.chease >= 1 ? "cheese_burger" : "burger";
  return "unknown";
}

// The fast-food clerk comes over to the player when a tray is piled too high.
void complainOfPileUp(Character& player) {
  Character* clerk = Main::personAt(people::fastFoodNaoko);
  if (!clerk || !kind::isHuman(clerk->type) || clerk->isDead) return;
  clerk->startCall(player.no, player.transform().position());
  clerk->say(clerk->getName(player.no) + "\nToo Many!", clerk->getName(player.no) + "\n太多了!");
}

void nameTheTray(Character& player, engine::SceneObject& item) {
  const tray* t = player.myTray ? player.myTray.get() : item.getComponent<tray>();
  if (!t) {
    engine::log::once("served tray without record", "the served tray has no tray record: it goes as it is");
    return;
  }
  item.setName(burgerOf(*t));
  if (t->steak > kPiledUp || t->fish > kPiledUp || t->chease > kPiledUp) complainOfPileUp(player);
}

// What the player earns for serving the dish a customer ordered.
int wageFor(std::string_view dish) {
  struct Wage {
    std::string_view dish;
    int wage;
  };
  static constexpr Wage kWages[] = {{"double_cheese_burger", 1000},
                                    {"double_burger", 600},
                                    {"cheese_burger", 300},
                                    {"burger", 200},
                                    {"fish_cheese_burger", 400}};
  for (const Wage& w : kWages)
    if (w.dish == dish) return w.wage;
  return 200;
}

// The dish names the player is told in Chinese; others are said as they are called.
constexpr cafe::DishName kChineseDishes[] = {{"burger", "汉堡"},
                                             {"cheese_burger", "芝士汉堡"},
                                             {"double_burger", "双层汉堡"},
                                             {"double_cheese_burger", "双层芝士\n汉堡"},
                                             {"fish_burger", "鱼肉\n汉堡"}};

// The customer keeps whatever it is given (its own routine refuses a wrong one); the player is paid
// only for the dish ordered, and its hand is empty either way.
void serve(Character& player, Character& customer) {
  Main& m = *player.main;
  player.playSound(m.se22);
  engine::SceneObject* item = player.holdItem.get();
  if (item->name() == "tray") nameTheTray(player, *item);
  customer.holdItem = player.holdItem;
  customer.itemEquipRightHand(item);
  customer.isItemHave = player.isItemHave;
  if (customer.cafeOrder == item->name()) {
    const int wage = wageFor(item->name());
    player.pointText(Main::English ? "+$" + std::to_string(wage / 100) : "+" + std::to_string(wage) + "元", kYellow);
    player.money += wage;
    if (customer.cafeType == cafe::maid) player.startRoutine(player.stateHeartAttack(customer.no));
  }
  player.holdItem = {};
  player.isItemHave = -1;
}

}  // namespace

bool Character::serveCustomerLine(ActionFrame& f) {
  Character* customer = customerInReach(f);
  if (!customer) return false;
  Main& m = *main;
  lookTarget = customer->no;
  lookWeight = 0;
  lookCount = 0;
  const std::string who = "\n#" + std::to_string(customer->no + 1) + " " + getName(customer->no);
  // A customer still holding something (a wrong item it has yet to put down) takes nothing more.
  if (holdItem && !customer->holdItem) {
    showActionText1(Main::pickText("(A)Give (B)Recheck order", "(A)交付 (B)重新检查订单") + who);
    if (m.buttonA()) {
      serve(*this, *customer);
      return true;
    }
  } else {
    showActionText1(Main::pickText("(B)Recheck order", "(B)重新检查订单") + who);
  }
  if (m.buttonB()) {
    playSound(m.se22);
    customer->say(customer->cafeOrder + ",\nplease",
                  std::string(cafe::chineseName(customer->cafeOrder, kChineseDishes)) + "，拜托了");
  }
  return true;
}
