// Serving as the waitress: naming a burger tray, the wage for the dish ordered, the fast-food clerk's
// complaint, the repeated order and who counts as a customer; and buying at the drink machines and
// the two food counters.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "game/player/action_frame.h"
#include "game/player/joypad.h"
#include "game/vocab/cafe_kinds.h"
#include "game/vocab/missions.h"
#include "game/vocab/shop_prices.h"
#include "game/vocab/tags.h"
#include "game/world/point.h"
#include "game/world/tray.h"
#include "tests/game/player/pad_clicks.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::Vec3;
using st = Character::st;

// Passed along with the item, so finding it on the customer and -1 on the player proves that the
// code moved too.
constexpr int kCode = 7;  // the pick-up code of whatever the player holds

class CafeServing : public PlayerWorld {
 protected:
  // Leaves the player with empty hands and no money in each new world, so a test can read a wage
  // directly from the balance.
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PlayerWorld::makeWorld());
    Main::English = false;
    // Taken again whenever a world is made, because a pointer to the player of an earlier world
    // must not be used.
    p = &playerInTheOpen();
    p->holdItem = nullptr;
    p->isItemHave = -1;
    p->money = 0;
  }
  // The language flag is static and outlives the world, so it is put back here for whatever runs
  // next.
  void dropWorld() override {
    Main::English = false;
    PlayerWorld::dropWorld();
  }

  // A person seated half a metre in front of the player and waiting for `order`.
  Character& customer(const std::string& order, int cafeType = cafe::fastFood) {
    Character& c = *spawn(kind::student);
    // Lets the new person's first frame pass before its fields are set; the serving line is then
    // called with exactly these values.
    step();
    c.transform().setPosition(p->transform().position() + Vec3(0, 0, 0.5f));
    c.holdItem = nullptr;
    c.state = st::cafe;
    // The stage in which the customer has an order and waits for it.
    c.cafeState = 2;
    c.cafeOrder = order;
    c.cafeType = cafeType;
    return c;
  }
  // Builds the frame by hand, without a search for the nearest person. The serving line is told
  // this distance, so a test can vary the reach without moving the customer.
  static ActionFrame inReach(const Character& c, float distance = 0.5f) {
    ActionFrame f;
    f.nearestNo = c.no;
    f.noNearest = false;
    f.nearestDistance = distance;
    return f;
  }
  // Runs the line while the given buttons count as clicked. The result tells whether the line
  // found a customer to deal with, not whether anything was handed over.
  bool serveLine(const Character& c, std::initializer_list<Pad> pads, float distance = 0.5f) {
    ActionFrame f = inReach(c, distance);
    seen();
    return withClicks(*main, pads, [&] { return p->serveCustomerLine(f); });
  }
  // A bare object with the right name is enough, as dishes are matched by name.
  engine::SceneObject& hold(const std::string& name) {
    auto item = world->scene.create(name, p->transform().position());
    p->holdItem = item;
    p->isItemHave = kCode;
    return *item;
  }
  // A burger tray in the player's hands with that stack on it.
  engine::SceneObject& holdTray(int bun, int steak, int cheese, int fish) {
    // The name tray says nothing about the contents; the stack counts on the component decide what
    // it is called when served.
    auto ob = world->scene.create("tray", p->transform().position());
    tray* t = ob->addComponent<tray>();
    t->bun = bun;
    t->steak = steak;
    t->chease = cheese;
    t->fish = fish;
    p->itemEquipRightHand(ob.get());
    p->isItemHave = kCode;
    return *ob;
  }
  // The camera follows the player and no floating text was shown just before: the next one is seen.
  void seen() {
    p->distCamera = 0;
    p->pointTimer = 0;
  }
  static std::string balloonOf(const Character& c) { return c.fukidasi ? c.fukidasi->text() : "(no balloon)"; }
  // Second line of the prompt: the customer's number counted from one, then its name, so person 3
  // begins with #4.
  std::string who(const Character& c) { return "\n#" + std::to_string(c.no + 1) + " " + p->getName(c.no); }

  Character* p = nullptr;
};

// Extra layers don't hinder a name but missing ones do: two steaks and two cheeses make a
// double_cheese_burger, three steaks and one cheese only a double_burger, one steak and three
// cheeses a cheese_burger. Fish together with steak has no name, nor has cheese alone.
TEST_F(CafeServing, ATrayIsNamedByItsStackBeforeItIsHandedOver) {
  const struct {
    int bun, steak, cheese, fish;
    const char* named;
  } cases[] = {
      {0, 1, 1, 0, "no bun"},
      {1, 0, 0, 1, "fish_burger"},
      {1, 0, 2, 1, "fish_burger"},  // never a fish_cheese_burger
      {1, 1, 0, 1, "unknown"},
      {1, 0, 0, -1, "unknown"},
      {1, 2, 2, 0, "double_cheese_burger"},
      {1, 3, 1, 0, "double_burger"},
      {1, 1, 3, 0, "cheese_burger"},
      {1, 1, 0, 0, "burger"},
      {1, 0, 1, 0, "unknown"},
      {1, 1, -1, 0, "unknown"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.named);
    // No stack here can become a Cake, so the naming is tested apart from a correct order.
    Character& c = customer("Cake");
    engine::SceneObject& t = holdTray(k.bun, k.steak, k.cheese, k.fish);
    EXPECT_TRUE(serveLine(c, {&Main::_joypadA}));
    EXPECT_EQ(t.name(), k.named);
    // The customer receives the same object, renamed, not a copy.
    EXPECT_EQ(c.holdItem.get(), &t);
    c.transform().setPosition(Vec3(0, 0, 300));  // out of the way of the next case
    c.state = st::freetime;
  }
}

// Amounts are kept in units of which a hundred make a dollar on screen: 1000 reads +$10 in
// English, while Chinese shows the 600 as it is.
TEST_F(CafeServing, TheDishOrderedIsPaidByItsWageAndAWrongOneIsKeptUnpaid) {
  const struct {
    const char* order;
    const char* given;
    bool english;
    const char* shown;
    int wage;
  } cases[] = {
      {"double_cheese_burger", "double_cheese_burger", true, "+$10", 1000},
      {"double_burger", "double_burger", false, "+600元", 600},
      {"cheese_burger", "cheese_burger", true, "+$3", 300},  // the cents are cut
      {"fish_cheese_burger", "fish_cheese_burger", false, "+400元", 400},
      {"burger", "burger", true, "+$2", 200},
      {"Cake", "Cake", false, "+200元", 200},
      {"burger", "cheese_burger", false, "", 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.order) + " given " + k.given);
    freshWorld();
    // Must come after freshWorld, since making a world sets the language back to Chinese.
    Main::English = k.english;
    Character& c = customer(k.order);
    engine::SceneObject& dish = hold(k.given);
    EXPECT_TRUE(serveLine(c, {&Main::_joypadA}));
    // A wrong dish shows no floating text at all, not a zero amount.
    EXPECT_EQ(pointTexts(), k.shown);
    EXPECT_EQ(p->money, k.wage);
    EXPECT_EQ(c.holdItem.get(), &dish) << "the customer keeps it, ordered or not";
    EXPECT_EQ(c.isItemHave, kCode);
    EXPECT_FALSE(p->holdItem);
    EXPECT_EQ(p->isItemHave, -1);
    EXPECT_EQ(p->lookTarget, c.no);
  }
}

// Both conditions are needed: the right dish in a fast-food cafe and a wrong item in a maid cafe
// each leave the player free.
TEST_F(CafeServing, OnlyTheMaidCafesPaidDishStartsThePlayersLoveInjection) {
  const struct {
    int cafeType;
    const char* given;
    bool show;
  } cases[] = {{cafe::maid, "Cake", true}, {cafe::fastFood, "Cake", false}, {cafe::maid, "Pen", false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.cafeType) + " " + k.given);
    freshWorld();
    Character& c = customer("Cake", k.cafeType);
    hold(k.given);
    serveLine(c, {&Main::_joypadA});
    // The freeze is read after a frame has run, not straight after the handover.
    step();
    EXPECT_EQ(p->freeze, k.show);
  }
}

// The limit is on each layer, not on the total: one steak with three cheeses brings the clerk,
// while two and two, also four pieces, doesn't. Three of one kind is enough, and a dead clerk
// never comes.
TEST_F(CafeServing, APiledUpTrayBringsTheFastFoodClerkOver) {
  const struct {
    int steak, cheese, fish;
    bool clerkAlive, complains;
  } cases[] = {
      {1, 3, 0, true, true},  {3, 2, 0, true, true},   {0, 0, 3, true, true},
      {2, 2, 0, true, false}, {1, 3, 0, false, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.steak) + " " + std::to_string(k.cheese) + " " + std::to_string(k.fish));
    freshWorld();
    Character& clerk = spawnAs(*main, people::fastFoodNaoko, kind::naoko);
    step();
    clerk.isDead = !k.clerkAlive;
    // Emptied so that the complaint read below can only come from this tray.
    clerk.showTalkText("");
    Character& c = customer("burger");
    holdTray(1, k.steak, k.cheese, k.fish);
    serveLine(c, {&Main::_joypadA});
    EXPECT_EQ(clerk.state == st::Call, k.complains);
    if (!k.complains) continue;
    EXPECT_EQ(clerk.reportNo, people::player);
    // The clerk is called by the player's number in reportNo, with no goal left over from what it
    // was doing.
    EXPECT_EQ(clerk.goalNo, -1);
    EXPECT_FALSE(clerk.goal);
    EXPECT_EQ(balloonOf(clerk), clerk.getName(people::player) + "\n太多了!");
  }
}

TEST_F(CafeServing, BRepeatsTheOrderWithOrWithoutSomethingInHand) {
  const struct {
    const char* order;
    bool english, holding;
    const char* said;
  } cases[] = {
      {"cheese_burger", false, false, "芝士汉堡，拜托了"},
      {"double_cheese_burger", false, true, "双层芝士\n汉堡，拜托了"},
      {"fish_burger", false, false, "鱼肉\n汉堡，拜托了"},
      {"Cake", false, false, "Cake，拜托了"},  // a maid-cafe dish has no Chinese name
      {"cheese_burger", true, true, "cheese_burger,\nplease"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.said);
    freshWorld();
    Main::English = k.english;
    Character& c = customer(k.order);
    if (k.holding) hold("Pen");
    EXPECT_TRUE(serveLine(c, {&Main::_joypadB}));
    // The give part appears only with something in hand, while the order can be asked for again
    // either way.
    const std::string prompt = k.english ? (k.holding ? "(A)Give (B)Recheck order" : "(B)Recheck order")
                                         : (k.holding ? "(A)交付 (B)重新检查订单" : "(B)重新检查订单");
    EXPECT_EQ(p->preAction1, prompt + who(c));
    // The Chinese balloon translates the burger names and breaks the longer ones over two lines;
    // Cake is spoken as it is stored.
    EXPECT_EQ(balloonOf(c), k.said);
    EXPECT_EQ(static_cast<bool>(p->holdItem), k.holding) << "B gives nothing";
    EXPECT_FALSE(c.holdItem);
  }
}

TEST_F(CafeServing, OnlyALivingSeatedCustomerWithAnOrderInReachIsServed) {
  const struct {
    const char* why;
    // Each function spoils one thing in an otherwise valid customer, so a refusal has a single
    // cause. The last two rows change only the distance: 0.1 m is too near and exactly 1 m too
    // far, while 0.5 m serves.
    void (*spoil)(Character&);
    float distance;
  } cases[] = {
      {"frozen", [](Character& c) { c.freeze = true; }, 0.5f},
      {"dead", [](Character& c) { c.isDead = true; }, 0.5f},
      {"a zombie", [](Character& c) { c.type = kind::zombified; }, 0.5f},
      {"not in the cafe", [](Character& c) { c.state = st::freetime; }, 0.5f},
      {"no order", [](Character& c) { c.cafeOrder.clear(); }, 0.5f},
      {"too close", [](Character&) {}, 0.1f},
      {"out of reach", [](Character&) {}, 1},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.why);
    freshWorld();
    Character& c = customer("burger");
    k.spoil(c);
    hold("burger");
    EXPECT_FALSE(serveLine(c, {&Main::_joypadA}, k.distance));
    // A was clicked, so the burger still in the player's hand shows that the whole line was
    // skipped.
    EXPECT_TRUE(p->holdItem);
    EXPECT_FALSE(c.holdItem);
  }
}

// A customer that has not yet put down what it was given takes nothing more: the first item would
// be left stuck in its hand.
TEST_F(CafeServing, ACustomerStillHoldingSomethingIsOnlyAskedForItsOrder) {
  Character& c = customer("burger");
  auto first = world->scene.create("Pen");
  c.holdItem = first;
  engine::SceneObject& dish = hold("burger");
  // True although nothing is handed over: the line still belongs to this customer, and its prompt
  // offers only the order.
  EXPECT_TRUE(serveLine(c, {&Main::_joypadA}));
  EXPECT_EQ(p->preAction1, "(B)重新检查订单" + who(c));
  EXPECT_EQ(p->holdItem.get(), &dish);
  EXPECT_EQ(c.holdItem.get(), first.get());
  EXPECT_EQ(p->money, 0);
}

// The customer's own routine refuses what it did not order; only a dish or a food goes back as a tray,
// anything else is put down as what it is.
TEST_F(CafeServing, AWrongItemThatIsNoDishIsPutDownByTheCustomerAsItself) {
  // The customer's routine looks for its seat and food in these lists, so the test fills them from
  // the scene's tags before sending it to the cafe.
  main->CafeChair = world->scene.findAllWithTag("CafeChair");
  main->CafeFood = world->scene.findAllWithTag(tags::cafeFood);
  main->CafeFood2 = world->scene.findAllWithTag("CafeFood3");
  Character& c = *spawn(kind::student);
  step();
  c.money = cafe::mealPrice;
  c.hungry = 50;
  c.state = st::cafe;
  c.newGoal();
  // The customer chooses its chair over several frames. The bound of 200 ends the wait, and the
  // assertion below then reports the state it was stuck in.
  for (int i = 0; i < 200 && c.cafeState != 1; ++i) step();
  ASSERT_TRUE(c.goal) << "the customer reserved no chair " << c.state << " " << c.cafeState << " "
                      << main->CafeChair.size() << " " << balloonOf(c);
  // Puts the customer on its chair and marks it as arrived, so the test doesn't depend on the walk
  // there.
  c.transform().setPosition(c.goal->transform().position());
  c.isGoal = true;
  // From here the customer's own routine must reach the waiting stage and choose an order, unlike
  // in customer(), which writes both directly.
  for (int i = 0; i < 600 && c.cafeState != 2; ++i) step();
  ASSERT_EQ(c.cafeState, 2);
  ASSERT_FALSE(c.cafeOrder.empty());

  p->transform().setPosition(c.transform().position() + c.transform().forward() * 0.5f);
  auto wand = engine::Templates::create("Wand", p->transform().position(), engine::kIdentity);
  ASSERT_TRUE(wand);
  wand->setName("Wand");
  p->itemEquipRightHand(wand.get());
  p->holdItem = wand;
  p->isItemHave = kCode;
  EXPECT_TRUE(serveLine(c, {&Main::_joypadA}));
  EXPECT_EQ(c.holdItem.get(), wand.get());
  // Accepted into the hand but not paid, as a wand can't be what was ordered.
  EXPECT_EQ(p->money, 0);

  // No more clicks: putting the item down is left entirely to the customer's routine.
  for (int i = 0; i < 600 && c.holdItem; ++i) step();
  EXPECT_FALSE(c.holdItem);
  ASSERT_TRUE(wand);
  EXPECT_EQ(wand->name(), "Wand") << "no tray";
  EXPECT_EQ(wand->transform().parent(), nullptr) << "put down, not left in the hand";
  EXPECT_EQ(c.cafeState, 2) << "the order is announced again";
}

// ---- The drink machines and the food counters ----

class FoodCounters : public CafeServing {
 protected:
  // With tapA false it only shows the prompt; with true it also clicks A, which is what buys. The
  // frame stays at its defaults, as no nearby person is needed here.
  bool counterLine(bool tapA) {
    ActionFrame f;
    seen();
    return tapA ? withClicks(*main, {&Main::_joypadA}, [&] { return p->drinkAndFoodCounterLine(f); })
                : p->drinkAndFoodCounterLine(f);
  }
  void atShop() {
    ASSERT_TRUE(p->shop);
    p->transform().setPosition(p->shop->transform().position() + Vec3(0.3f, 0, 0));
  }
  engine::SceneObject* secondCounter() { return main->points.at(1).get(); }
  void atSecondCounter() {
    ASSERT_TRUE(secondCounter());
    p->transform().setPosition(secondCounter()->transform().position() + Vec3(0.3f, 0, 0));
  }
  // The clerk's position is set after its first frame and the counter line is called without
  // another, so it can't have walked off. Its money starts at 0 to make any payment visible.
  Character& clerkAt(const engine::SceneObject& place, float away) {
    Character& clerk = spawnAs(*main, people::clerk, kind::clerk);
    step();
    clerk.transform().setPosition(place.transform().position() + Vec3(0, 0, away));
    clerk.money = 0;
    return clerk;
  }
  void expectsAFoodSold() {
    ASSERT_TRUE(p->holdItem);
    const int code = p->isItemHave;
    // The code in isItemHave doubles as an index into foods, and only these two ranges count as
    // food for sale.
    EXPECT_TRUE((code >= 2 && code <= 10) || (code >= 16 && code <= 20)) << code;
    // The range check above doesn't stop the test, and a code of -1 cast to size_t would become a
    // huge index.
    ASSERT_GE(code, 0);
    EXPECT_EQ(p->holdItem->name(), p->foods.at(static_cast<size_t>(code)));
    EXPECT_NE(p->holdItem->transform().parent(), nullptr) << "in the hand";
  }
};

// The rows stand on both sides of each limit: a clerk 2 m away still serves but not at 2.2 m, and
// 120 buys while 119 doesn't.
TEST_F(FoodCounters, TheSchoolShopSellsOnlyWithItsClerkAtTheCounterAndEnoughMoney) {
  const struct {
    const char* why;
    bool clerk, dead;
    float away;
    int money;
    const char* prompt;
  } cases[] = {
      {"no clerk", false, false, 0, 500, "因为没有店员\n你不能购买"},
      {"a dead clerk", true, true, 1, 500, "因为没有店员\n你不能购买"},
      {"the clerk away", true, false, 2.2f, 500, "因为没有店员\n你不能购买"},
      {"short of money", true, false, 1.5f, 119, "钱不够(120元)"},
      {"enough money", true, false, 2, 120, "(A)购买食品(120元)"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.why);
    freshWorld();
    // The shop finds its clerk through this static number, so it is cleared for the row that has
    // none. The dead clerk's row does set it, which shows that a valid number alone isn't enough.
    Main::shopperNo = -1;
    atShop();
    if (k.clerk) {
      Character& clerk = clerkAt(*p->shop, k.away);
      clerk.isDead = k.dead;
      Main::shopperNo = clerk.no;
    }
    p->money = k.money;
    EXPECT_TRUE(counterLine(false));
    EXPECT_EQ(p->preAction1, k.prompt);
    // A refusal returns true as well: the counter keeps the line and shows its reason, so the hand
    // must be checked to tell a sale.
    EXPECT_TRUE(counterLine(true));
    // Money of exactly 120 occurs only in the selling row and so marks it.
    EXPECT_EQ(static_cast<bool>(p->holdItem), k.money == 120) << "only a sale fills the hand";
  }
}

TEST_F(FoodCounters, TheSchoolShopsSalePaysTheClerkAndCountsTheMission) {
  atShop();
  Character& clerk = clerkAt(*p->shop, 1.5f);
  Main::shopperNo = clerk.no;
  // Set to 0 so that the 1 after the first sale can be read as that sale being counted.
  main->mis1.locked[mission::buySweetAtSchoolStore] = 0;
  p->money = 500;
  EXPECT_TRUE(counterLine(true));
  EXPECT_EQ(p->money, 500 - prices::shopFood);
  EXPECT_EQ(clerk.money, prices::shopFood);
  EXPECT_EQ(main->mis1.locked[mission::buySweetAtSchoolStore], 1);
  expectsAFoodSold();

  p->holdItem = nullptr;  // the mission's own floating text came first; the second sale shows the price
  EXPECT_TRUE(counterLine(true));
  EXPECT_EQ(p->money, 500 - 2 * prices::shopFood);
  EXPECT_EQ(clerk.money, 2 * prices::shopFood);
  // Searched for within the text, not compared whole, so other floating texts may stand beside the
  // price.
  EXPECT_NE(pointTexts().find("-120元"), std::string::npos) << pointTexts();
  expectsAFoodSold();
}

TEST_F(FoodCounters, TheSecondCounterTakesTheMoneyForNobody) {
  ASSERT_TRUE(secondCounter());
  atSecondCounter();
  // This counter allows a wider distance than the school shop: 2.4 m still sells, 2.6 m below
  // doesn't.
  Character& clerk = clerkAt(*secondCounter(), 2.4f);
  main->mis1.locked[mission::buySweetAtSchoolStore] = 0;
  p->money = 120;
  Main::English = true;
  EXPECT_TRUE(counterLine(false));
  EXPECT_EQ(p->preAction1, "(A)Buy food($1.2)");
  EXPECT_TRUE(counterLine(true));
  EXPECT_EQ(p->money, 0);
  // The player's 120 is gone but the clerk gets nothing and the mission stays at 0, unlike at the
  // school shop.
  EXPECT_EQ(clerk.money, 0);
  EXPECT_EQ(main->mis1.locked[mission::buySweetAtSchoolStore], 0);
  EXPECT_EQ(pointTexts(), "-$1.2");
  expectsAFoodSold();

  p->holdItem = nullptr;
  clerk.transform().setPosition(secondCounter()->transform().position() + Vec3(0, 0, 2.6f));
  EXPECT_TRUE(counterLine(false));
  // The player has no money left either, yet the prompt names the missing clerk: the clerk is
  // checked before the money.
  EXPECT_EQ(p->preAction1, "You can't buy\nbecause no clerk");
}

TEST_F(FoodCounters, ADrinkMachineComesBeforeTheCounterAndEverythingWantsAnEmptyHand) {
  atShop();
  Character& clerk = clerkAt(*p->shop, 1.5f);
  Main::shopperNo = clerk.no;
  p->money = 500;
  Main::English = true;
  ASSERT_TRUE(p->drink4);
  // Half a metre from the player, who also stands at a staffed counter with enough money, so the
  // order of the checks alone decides which prompt appears.
  p->drink4->transform().setPosition(p->transform().position() + Vec3(0.5f, 0, 0));
  EXPECT_TRUE(counterLine(false));
  EXPECT_EQ(p->preAction1, "(A)Buy Cola");

  // Removes the cola prompt, so the empty text below shows that nothing was written with the hand
  // full.
  p->preAction1.clear();
  hold("Pen");
  EXPECT_FALSE(counterLine(true));
  EXPECT_EQ(p->preAction1, "");
  EXPECT_EQ(p->money, 500);
}

}  // namespace
}  // namespace test
