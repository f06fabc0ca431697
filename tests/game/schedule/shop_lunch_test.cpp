// Lunch at the school shop from its clerk and food at the town shop: who buys, what it costs, where
// the food is eaten and where the buyer goes afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "engine/scene/scene.h"
#include "tests/game/schedule/routine_world.h"

namespace {

using engine::Vec3;
using test::RoutineWorld;
using st = Character::st;

constexpr int kBuyer = 10, kPolice = 69;
// Length of both seat lists; -1 marks a free seat, otherwise the entry is the sitter's number.
constexpr int kSeats = 37;

// Runs purchases without waiting for the walks: play() ends each walk at once and gathers the
// balloon texts in `said`, so a line shown only briefly can still be checked afterwards. A test
// sets schoolShop before buyer(), which picks the goal from it.
class ShopLunch : public RoutineWorld {
 protected:
  void makeWorld() override {
    RoutineWorld::makeWorld();
    // A test may build several worlds in a loop; lines kept from an earlier case would satisfy the
    // checks of a later one.
    said.clear();
    // The scene's director is switched off here: its points (the home sofas) are copied to the test's own.
    director.points.clear();
    // Child order is kept, because the sofa is later looked up by its index, 12.
    for (engine::SceneObject* root : world->scene.roots())
      if (root->name() == "Main")
        for (engine::SceneObject* holder : root->children())
          if (holder->name() == "points")
            for (engine::SceneObject* p : holder->children()) director.points.push_back(p);
    director.FreeSeats.assign(kSeats, -1);
    director.sittingSeat.assign(kSeats, -1);
    // This is static and would otherwise still hold the number of an earlier test's clerk. It
    // stays -1 until clerk() is called.
    Main::shopperNo = -1;
    Main::speed4 = 10;
  }

  Character* buyer(int money, float hungry, int no = kBuyer, int type = kind::student) {
    Character* c = person(no, type);
    giveAnimator(c);
    c->money = money;
    c->hungry = hungry;
    c->hpMax = 100;
    c->goal = world->find(schoolShop ? "/School/shop2" : "/WayPoint/shop2");
    return c;
  }

  // The school shop's clerk, standing `away` metres from the counter.
  Character* clerk(float away = 0) {
    const Vec3 counter = world->find("/School/shop2")->transform().position();
    Character* k = person(people::clerk, kind::clerk, counter + Vec3(0, 0, -away));
    giveAnimator(k);
    // The shop finds its clerk through this number; merely standing at the counter is not enough.
    Main::shopperNo = k->no;
    return k;
  }

  // Walks end as soon as they are planned; balloons are noted. Stops once `until` holds.
  bool play(float seconds, const std::function<bool()>& until, bool arriving = true) {
    // The condition is tested before each frame and once more after the last, so one that already
    // holds costs no step. With `arriving` false the walks take their normal time, which lets a
    // test catch the buyer on the way.
    for (int f = 0; f < static_cast<int>(seconds * 30); ++f) {
      if (until()) return true;
      if (arriving)
        for (auto& c : Main::chcc)
          if (c && !c->isGoal) arrive(c.get());
      world->step();
      for (auto& c : Main::chcc)
        if (c) said.insert(balloon(c.get()));
    }
    return until();
  }

  bool isShopFood(Character* c) {
    if (!c->holdItem) return false;
    // The name must match exactly, and at an index the shops sell; an empty hand counts as no
    // food.
    for (int i = 0; i < static_cast<int>(c->foods.size()); ++i)
      if (c->isBuyFood(i) && c->foods[static_cast<size_t>(i)] == c->holdItem->name()) return true;
    return false;
  }

  bool schoolShop = true;
  std::set<std::string> said;
};

TEST_F(ShopLunch, TheSchoolShopTestsMoneyFirstAndTheTownShopHunger) {
  struct Case {
    int state;
    int money;
    float hungry;
    const char* balloon;  // nullptr: the buyer sets off to the shop
  };
  // The limits are 120 in money and 15 in hunger, both inclusive. The rows with 119 and 5 fail
  // both tests, so the balloon shows which one comes first: money at the school shop, hunger in
  // town.
  const Case cases[] = {
      {st::gotoShop, 119, 80, "没有钱"},       {st::gotoShop, 119, 5, "没有钱"},
      {st::gotoShop, 120, 14.9f, "肚子不饿"},  {st::gotoShop, 120, 15, nullptr},
      {st::gotoShop2, 119, 5, "肚子不饿"},     {st::gotoShop2, 119, 80, "没有钱"},
      {st::gotoShop2, 120, 14.9f, "肚子不饿"}, {st::gotoShop2, 120, 15, nullptr},
  };
  for (const Case& k : cases) {
    freshWorld();
    schoolShop = k.state == st::gotoShop;
    Character* c = buyer(k.money, k.hungry);
    dispatch(c, k.state);
    const int end = k.state == st::gotoShop ? st::freetime : st::home;
    // A refusal falls within dispatch() itself, so balloon and state are read without stepping a
    // frame.
    if (k.balloon) {
      EXPECT_EQ(balloon(c), k.balloon) << k.state << " " << k.money << " " << k.hungry;
      EXPECT_EQ(c->state, end) << k.state << " " << k.money << " " << k.hungry;
      continue;
    }
    ASSERT_TRUE(play(
        3, [&] { return balloon(c) == "快去买" || balloon(c) == "赶紧去商店"; }, false))
        << k.state << " " << k.money;
    EXPECT_EQ(c->state, k.state);
  }
}

TEST_F(ShopLunch, TheClerkSellsAFoodForOneTwentyAndTheBuyerEatsItSeated) {
  Character* k = clerk();
  k->money = 0;
  Character* c = buyer(120, 80);
  c->emotion = 0;
  dispatch(c, st::gotoShop);
  // Stops with the food still in hand, before the meal takes it away, so that price, item and seat
  // can be checked.
  ASSERT_TRUE(play(30, [&] { return static_cast<bool>(c->holdItem); }));
  EXPECT_EQ(c->money, 0);
  EXPECT_EQ(k->money, 120);
  EXPECT_TRUE(isShopFood(c)) << c->holdItem->name();
  EXPECT_EQ(c->holdItem->name().find("(Clone)"), std::string::npos);
  EXPECT_TRUE(said.count("我就要它了"));
  EXPECT_NE(std::find(director.FreeSeats.begin(), director.FreeSeats.end(), c->no), director.FreeSeats.end())
      << "a seat to eat at";

  // The same routine plays on from the counter to the seat. The meal takes 50 off the hunger, from
  // 80 to 30.
  ASSERT_TRUE(play(60, [&] { return c->state != st::gotoShop; }));
  EXPECT_EQ(c->state, st::freetime);
  EXPECT_TRUE(c->isSitdown);
  EXPECT_FALSE(c->holdItem);
  EXPECT_FLOAT_EQ(c->hungry, 30);
  EXPECT_FLOAT_EQ(c->emotion, 50) << "10 for setting off, 10 at the counter, 30 for the meal";
  for (const char* line : {"我开动了！", "我吃饱了！"}) EXPECT_TRUE(said.count(line)) << line;
}

// Some of those who can pay for the cafe go there instead; nobody who cannot.
TEST_F(ShopLunch, SomeWhoCanAffordTheCafeGoThereInstead) {
  // 150 is the least that opens the cafe. The choice is left to chance, so twelve buyers are sent
  // for each sum: with 150 both ways must turn up, with 149 only the counter.
  for (const int money : {150, 149}) {
    int toCafe = 0, toCounter = 0;
    for (int row = 0; row < 12; ++row) {
      freshWorld();
      Character* c = buyer(money, 80);
      dispatch(c, st::gotoShop);
      ASSERT_TRUE(play(
          3, [&] { return c->state == st::cafe || balloon(c) == "快去买"; }, false))
          << money;
      ++(c->state == st::cafe ? toCafe : toCounter);
    }
    EXPECT_EQ(toCafe > 0, money == 150) << money;
    EXPECT_GT(toCounter, 0) << money;
  }
}

TEST_F(ShopLunch, AClerkAwayFromTheCounterIsAwaitedForTwoMinutes) {
  Character* k = clerk(5);
  Character* c = buyer(500, 80);
  dispatch(c, st::gotoShop);
  // The wait must not shrink with the game speed: speed4 is 10 here, and two minutes divided by it
  // would be over after 12 s.
  play(100, [&] { return c->state != st::gotoShop; });
  EXPECT_EQ(c->state, st::gotoShop) << "still waiting after 100 s";
  // Up to 30 s more brings the total to 130 s, just past the two minutes.
  ASSERT_TRUE(play(30, [&] { return c->state != st::gotoShop; }));
  EXPECT_EQ(c->state, st::freetime);
  EXPECT_EQ(c->money, 500);
  EXPECT_EQ(k->money, 0);
}

TEST_F(ShopLunch, WithoutAClerkThereIsNoSchoolLunch) {
  // No clerk() call, so shopperNo is still -1. Money and hunger are both sufficient, which leaves
  // the missing clerk as the reason for giving up.
  Character* c = buyer(120, 80);
  dispatch(c, st::gotoShop);
  ASSERT_TRUE(play(20, [&] { return c->state != st::gotoShop; }));
  EXPECT_EQ(c->state, st::freetime);
  EXPECT_EQ(c->money, 120);
}

TEST_F(ShopLunch, ABuyerNoLongerHungryOnTheWayTurnsBack) {
  for (const int state : {st::gotoShop, st::gotoShop2}) {
    freshWorld();
    schoolShop = state == st::gotoShop;
    Character* c = buyer(120, 80);
    dispatch(c, state);
    ASSERT_TRUE(play(
        3, [&] { return balloon(c) == "快去买" || balloon(c) == "赶紧去商店"; }, false));
    // A second of plain walking shows that the buyer keeps going while hungry, so the turn back
    // below comes from the drop to 14, under the limit of 15.
    play(
        1, [] { return false; }, false);
    EXPECT_EQ(c->state, state);
    c->hungry = 14;
    world->step(2);  // the walk looks at the hunger once a frame
    EXPECT_EQ(c->state, state == st::gotoShop ? st::freetime : st::home) << state;
    EXPECT_EQ(c->money, 120);
  }
}

TEST_F(ShopLunch, FoodInHandIsEatenInsteadOfBuying) {
  for (const int state : {st::gotoShop, st::gotoShop2}) {
    freshWorld();
    Character* c = buyer(120, 80);
    auto cake = engine::Templates::create("foods/Cake", Vec3(0), engine::kIdentity);
    ASSERT_TRUE(cake);
    // Held food bears its plain name, as bought food does.
    cake->setName("Cake");
    c->holdItem = cake;
    dispatch(c, state);
    // No walk is ended by hand, and no clerk is present: the meal has to finish without a visit to
    // the counter.
    ASSERT_TRUE(play(
        10, [&] { return c->state != state; }, false))
        << state;
    EXPECT_EQ(c->state, state == st::gotoShop ? st::freetime : st::home);
    EXPECT_EQ(balloon(c), "我吃饱了！");
    EXPECT_FALSE(c->holdItem);
    EXPECT_EQ(c->money, 120);
  }
}

TEST_F(ShopLunch, TheTownShopFeedsStandingOrOnTheHomeSofa) {
  struct Case {
    int no, type;
    int end;
    bool onSofa;
  };
  // Person 1 eats on the home sofa; the other two eat standing, and the police officer ends in
  // free time instead of at home.
  for (const Case k : {Case{kBuyer, kind::student, st::home, false}, Case{1, kind::student, st::home, true},
                       Case{kPolice, kind::vuruzu, st::freetime, false}}) {
    freshWorld();
    schoolShop = false;
    Character* c = buyer(120, 80, k.no, k.type);
    dispatch(c, st::gotoShop2);
    ASSERT_TRUE(play(60, [&] { return c->state != st::gotoShop2; })) << k.no;
    EXPECT_EQ(c->state, k.end) << k.no;
    EXPECT_EQ(c->money, 0) << k.no;
    EXPECT_FLOAT_EQ(c->hungry, 30) << k.no;
    EXPECT_FALSE(c->holdItem) << k.no;
    EXPECT_TRUE(said.count("请给我这个")) << k.no;
    EXPECT_EQ(c->isSitdown, k.onSofa) << k.no;
    if (k.onSofa) {
      EXPECT_LT(glm::distance(c->transform().position(), director.points.at(12)->transform().position()), 0.01f);
    }
  }
}

// The police have no home to go to: a refused one goes back to its rounds in free time.
TEST_F(ShopLunch, ThePoliceAreSentBackToFreeTimeNotHome) {
  schoolShop = false;
  // Hunger of 80 passes the town shop's first test, so the refusal comes from the empty purse.
  Character* c = buyer(0, 80, kPolice, kind::vuruzu);
  dispatch(c, st::gotoShop2);
  EXPECT_EQ(balloon(c), "没有钱");
  EXPECT_EQ(c->state, st::freetime);
}

TEST_F(ShopLunch, EveryFoodTheShopsSellHasATemplate) {
  // The food list belongs to a person, so one is made just to read it.
  Character& foods = *person(kBuyer);
  int sold = 0;
  for (int i = 0; i < static_cast<int>(foods.foods.size()); ++i) {
    if (!foods.isBuyFood(i)) continue;
    ++sold;
    EXPECT_TRUE(engine::Templates::has("foods/" + foods.foods[static_cast<size_t>(i)]))
        << foods.foods[static_cast<size_t>(i)];
  }
  // The exact count keeps the loop from passing with nothing sold, and has to change along with
  // the range of foods.
  EXPECT_EQ(sold, 14);
}

}  // namespace
