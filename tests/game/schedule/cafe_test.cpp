// The cafe: customers at the maid cafe and the fast-food counter, their waitresses, and the scene's
// chairs and dishes they rely on.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/vocab/cafe_kinds.h"
#include "game/vocab/tags.h"
#include "tests/game/schedule/routine_world.h"

namespace {

using engine::Vec3;
using test::RoutineWorld;
using st = Character::st;

// Plays out cafe visits frame by frame in a fresh world. A test opens a chair, dispatches guest
// and waitress into their states, steps until a condition holds, and then reads money,
// reservation, held items and balloons. The customer's cafeState ties the two routines together: 1
// on the way to the reserved chair, 2 when the order is announced, 3 when the dish is handed over,
// 4 when done and 5 after the farewell. Chairs are opened after the world is made, because each
// new world brings its own director lists.
constexpr int kWaitress = people::naoko, kFastFoodWaitress = people::fastFoodNaoko, kGuest = 10;

class Cafe : public RoutineWorld {
 protected:
  // The base world has to exist before its chairs can be searched. A reserveNo of -1 means free,
  // so every chair starts unreserved whatever the scene holds.
  void makeWorld() override {
    RoutineWorld::makeWorld();
    for (const auto& seat : world->scene.findAllWithTag("CafeChair")) seat->getComponent<::chair>()->reserveNo = -1;
    director.CafeFood = world->scene.findAllWithTag(tags::cafeFood);
    director.CafeFood2 = world->scene.findAllWithTag("CafeFood3");
  }

  // Only the first chair of that kind is open, so that customer and waitress meet there.
  void openOneChair(int kind) {
    // Clearing first leaves at most one chair in the director's list. If the scene has none of
    // that kind the list stays empty, and openChair() throws from at(0).
    director.CafeChair.clear();
    for (const auto& seat : world->scene.findAllWithTag("CafeChair"))
      if (seat->getComponent<::chair>()->type == kind) {
        director.CafeChair.push_back(seat);
        return;
      }
  }
  ::chair* openChair() const { return director.CafeChair.at(0)->getComponent<::chair>(); }

  // The defaults pass both entry tests: 150 is exactly enough money, so a served guest ends at 0,
  // and a hunger of 50 is well above the limit of 10. The reputation list is sized for every
  // recorded person, so that lookups by number stay in range.
  Character* guest(int money = 150, float hungry = 50, int sex = 0) {
    Character* c = person(kGuest);
    giveAnimator(c);
    c->money = money;
    c->hungry = hungry;
    c->sex = sex;
    c->hpMax = 100;
    c->reputation.assign(people::recorded, 0);
    return c;
  }

  Character* waitress(int no = kWaitress) {
    Character* w = person(no, kind::naoko, scene::kGate + Vec3(4, 0, 0));
    giveAnimator(w);
    return w;
  }

  // Every walk ends as soon as it is planned; each frame's balloons are noted. Stops once `until` holds.
  bool playArriving(float seconds, const std::function<bool()>& until) {
    // Runs 30 frames per second, so 60 seconds are at most 1800 steps. The condition is tested
    // before each step, so one that already holds costs no frame, and once more after the last.
    // Arrivals are set before the step so that the routines see them in that same frame. Balloons
    // are read after it, so a text replaced within one frame is not noted.
    for (int f = 0; f < static_cast<int>(seconds * 30); ++f) {
      if (until()) return true;
      for (auto& c : Main::chcc)
        if (c && !c->isGoal) arrive(c.get());
      world->step();
      for (auto& c : Main::chcc)
        if (c) said.insert(balloon(c.get()));
    }
    return until();
  }

  // Collects over the whole test and is not emptied between stages, so a count tells whether a
  // text was up at the end of some frame, not when.
  std::set<std::string> said;
};

TEST_F(Cafe, MoneyIsTestedBeforeHunger) {
  struct Case {
    int money;
    float hungry;
    bool goesIn;
    const char* balloon;
  };
  // The limits themselves, 150 and 10, still let the guest in. With 149 and 5 both tests fail and
  // the money balloon appears, which shows that money comes first; hunger alone, at 9.9, turns the
  // guest away without a text.
  const Case cases[] = {
      {150, 10, true, ""},
      {149, 80, false, "没有钱"},
      {149, 5, false, "没有钱"},
      {150, 9.9f, false, ""},
  };
  for (const Case& k : cases) {
    freshWorld();
    openOneChair(cafe::maid);
    Character* c = guest(k.money, k.hungry);
    // Resets the balloon so that the text read after the dispatch can only come from the refusal.
    c->showTalkText("");
    dispatch(c, st::cafe);
    if (!k.goesIn) {
      EXPECT_EQ(balloon(c), k.balloon) << k.money << " " << k.hungry;
      EXPECT_EQ(c->state, st::freetime) << k.money << " " << k.hungry;
      continue;
    }
    // A guest who goes in picks a chair only after a short wait; by 2.1 seconds the reservation
    // carries the guest's number.
    seconds(2.1f);
    EXPECT_EQ(c->state, st::cafe);
    EXPECT_EQ(c->cafeState, 1);
    EXPECT_EQ(c->cafeType, cafe::maid);
    EXPECT_EQ(openChair()->reserveNo, c->no);
  }
}

TEST_F(Cafe, AMaidCafeVisitIsGreetedServedPaidEatenAndSeenOff) {
  openOneChair(cafe::maid);
  Main::speed4 = 10;
  Character* w = waitress();
  Character* c = guest(150, 60, 1);
  c->emotion = 0;
  dispatch(w, st::cafeMaid);
  dispatch(c, st::cafe);

  // Each stage stops in the very frame its condition comes true, so balloon and hands are read
  // before the routines move on. The stages must stay in this order, since every wait starts from
  // where the last one ended.
  ASSERT_TRUE(playArriving(60, [&] { return c->cafeState == 2; }));
  EXPECT_EQ(c->cafeOrder, "Cake");
  EXPECT_EQ(balloon(c), "Cake\n请给我");
  EXPECT_TRUE(c->isSitdown);
  EXPECT_TRUE(said.count("回来了，主人")) << "greeted on the way in";

  ASSERT_TRUE(playArriving(60, [&] { return c->cafeState == 3; }));
  EXPECT_EQ(c->money, 0);
  EXPECT_EQ(w->money, cafe::waitressTip);
  EXPECT_EQ(balloon(c), "谢谢");
  ASSERT_TRUE(c->holdItem);
  EXPECT_EQ(c->holdItem->name(), "Cake");
  EXPECT_FALSE(w->holdItem);

  // The freeze has to be seen going up and then down; waiting only for it to be down would succeed
  // at once, before it had begun.
  ASSERT_TRUE(playArriving(30, [&] { return w->freeze; })) << "the love injection";
  ASSERT_TRUE(playArriving(30, [&] { return !w->freeze; }));
  EXPECT_FLOAT_EQ(w->getReputation(c->no), 5) << "her customer likes her better";

  ASSERT_TRUE(playArriving(60, [&] { return c->state != st::cafe; }));
  EXPECT_EQ(c->state, st::freetime);
  // The meal takes about 50 off the starting hunger of 60; the comparison allows half a point
  // either way.
  EXPECT_NEAR(c->hungry, 10, 0.5f);
  EXPECT_FALSE(c->holdItem);
  EXPECT_TRUE(said.count("好极了"));
  EXPECT_EQ(openChair()->reserveNo, -1);
  EXPECT_EQ(w->state, st::cafeMaid) << "she never leaves by herself";
}

TEST_F(Cafe, TheFastFoodCounterServesWithoutGreetingsOrInjection) {
  openOneChair(cafe::fastFood);
  Main::speed4 = 10;
  Character* w = waitress(kFastFoodWaitress);
  Character* c = guest();
  dispatch(w, st::cafeMaid);
  dispatch(c, st::cafe);
  bool frozen = false;
  // The condition runs once a frame, so it also serves as a recorder: a freeze that came and went
  // during the visit would still be caught.
  ASSERT_TRUE(playArriving(120, [&] {
    frozen = frozen || w->freeze;
    return c->state != st::cafe;
  }));
  EXPECT_EQ(c->money, 0);
  EXPECT_EQ(w->money, cafe::waitressTip);
  EXPECT_FALSE(frozen);
  EXPECT_FALSE(said.count("回来啦，大小姐"));
  EXPECT_FALSE(said.count("走好!"));
  EXPECT_TRUE(said.count("汉堡包\n请给我"));
  EXPECT_TRUE(said.count("burger\n是吧")) << "the waitress repeats the raw name";
}

// The player orders by taking a seat; the waitress charges it when she hands the dish over.
TEST_F(Cafe, ThePlayerPaysTheWaitressAtTheHandOverOnlyWithTheMoney) {
  struct Case {
    int money;
    bool served;
  };
  // 149 is one short of the price. The player's order is written in by hand with cafeState 2, as
  // if already seated, so only the waitress's side of the routine runs.
  for (const Case k : {Case{150, true}, Case{149, false}}) {
    freshWorld();
    openOneChair(cafe::maid);
    Main::speed4 = 10;
    Character* w = waitress();
    Character* p = person(people::player);
    giveAnimator(p);
    p->money = k.money;
    p->transform().setPosition(director.CafeChair[0]->transform().position());
    p->cafeType = cafe::maid;
    p->cafeOrder = "Cake";
    p->cafeState = 2;
    dispatch(w, st::cafeMaid);
    // There are two ways to finish: a paid hand-over moves cafeState to 3, while a refusal empties
    // the order and leaves the state at 2. Waiting for only one of them would run the other case
    // into the time limit.
    ASSERT_TRUE(playArriving(60, [&] { return p->cafeState == 3 || p->cafeOrder.empty(); })) << k.money;
    EXPECT_EQ(p->money, k.served ? 0 : k.money);
    EXPECT_EQ(p->cafeState, k.served ? 3 : 2);
    EXPECT_EQ(static_cast<bool>(p->holdItem), k.served);
    EXPECT_EQ(w->money, 0) << "the player's meal earns her nothing";
    world->step();
    EXPECT_FALSE(w->holdItem);
    if (p->holdItem) engine::destroy(p->holdItem.get());
  }
}

TEST_F(Cafe, AWrongItemIsRefusedAndTheOrderAnnouncedAgain) {
  struct Case {
    const char* item;
    const char* afterwards;
  };
  // Both items differ from the ordered Cake but end differently: the Cola is left behind under the
  // name "tray", while the Pen keeps its own name.
  for (const Case k : {Case{"Cola", "tray"}, Case{"Pen", "Pen"}}) {
    freshWorld();
    openOneChair(cafe::maid);
    Main::speed4 = 10;
    Character* c = guest();
    dispatch(c, st::cafe);
    ASSERT_TRUE(playArriving(30, [&] { return c->cafeState == 2; }));
    // Names the waitress as the one serving, though none is in this world. The guest sets it back
    // to -1 when the refusal is over, which is what the second wait looks for.
    c->cafeTargeted = kWaitress;
    const engine::Ref<engine::SceneObject> item =
        engine::Templates::has(k.item) ? engine::Templates::create(k.item, Vec3(0), engine::Quat{1, 0, 0, 0})
                                       : world->scene.create(k.item);
    item->setName(k.item);  // as picked up, without "(Clone)"
    c->holdItem = item;
    ASSERT_TRUE(playArriving(10, [&] { return balloon(c) == "和订单不一样!"; })) << k.item;
    ASSERT_TRUE(playArriving(10, [&] { return c->cafeTargeted == -1; })) << k.item;
    EXPECT_EQ(balloon(c), "Cake\n请给我");
    EXPECT_EQ(c->cafeState, 2);
    EXPECT_FALSE(c->holdItem);
    // The refused item leaves the guest's hand but goes on existing, so the test has to destroy it
    // itself.
    ASSERT_TRUE(item);
    EXPECT_EQ(item->name(), k.afterwards);
    engine::destroy(item.get());
  }
}

TEST_F(Cafe, ACustomerWhoseChairWasTakenStandsInTheCafeState) {
  openOneChair(cafe::maid);
  Character* c = guest();
  dispatch(c, st::cafe);
  seconds(2.1f);
  ASSERT_EQ(openChair()->reserveNo, c->no);
  // Hands the reservation to number 3 while the guest is still walking. On arrival the guest finds
  // the chair no longer its own and falls back to cafeState 0 without sitting, yet does not leave
  // for free time.
  openChair()->reserveNo = 3;
  arrive(c);
  world->step(2);
  EXPECT_EQ(openChair()->reserveNo, -1);
  EXPECT_EQ(c->state, st::cafe);
  EXPECT_EQ(c->cafeState, 0);
  EXPECT_FALSE(c->isSitdown);
}

TEST_F(Cafe, AFailedWalkToTheChairFreesItAndGoesBackToFreeTime) {
  openOneChair(cafe::maid);
  Character* c = guest();
  dispatch(c, st::cafe);
  seconds(2.1f);
  // isGoal2 marks a walk that got stuck. The world is stepped directly here, because playArriving
  // would turn the walk into a successful arrival.
  c->isGoal2 = true;
  world->step();
  EXPECT_EQ(openChair()->reserveNo, -1);
  EXPECT_EQ(c->state, st::freetime);
  EXPECT_EQ(c->cafeTargeted, -1);
}

// She sees off the maid cafe's customers who are done, from 1 m to 5 m away.
TEST_F(Cafe, TheFarewellIsSaidOnlyFromOneToFiveMetres) {
  struct Case {
    float away;
    int after;
  };
  // Both ends of the range count: at 1 m and 5 m the customer moves from 4 to 5, at 0.5 m and 5.5
  // m it stays at 4.
  for (const Case k : {Case{0.5f, 4}, Case{1, 5}, Case{5, 5}, Case{5.5f, 4}}) {
    freshWorld();
    openOneChair(cafe::maid);
    Character* w = waitress();
    dispatch(w, st::cafeMaid);
    // The distance is measured from where she stands, so she must first have reached her chair;
    // otherwise she would walk out of the range being tested.
    ASSERT_TRUE(playArriving(5, [&] { return w->isGoal && w->goal == director.CafeChair[0]; }));
    seconds(0.5f);
    Character* c = person(kGuest, kind::student, w->transform().position() + Vec3(k.away, 0, 0));
    c->cafeState = 4;
    seconds(1);
    EXPECT_EQ(c->cafeState, k.after) << k.away;
  }
}

TEST_F(Cafe, AWaitressWithoutAChairOfHerKindWaitsInHerState) {
  openOneChair(cafe::fastFood);
  Character* w = waitress();
  dispatch(w, st::cafeMaid);
  seconds(7);
  EXPECT_EQ(w->state, st::cafeMaid);
  EXPECT_TRUE(engine::log::contains("no cafe chair of kind 0"));
  EXPECT_FALSE(w->goal);

  openOneChair(cafe::maid);
  // She is not dispatched again: her waiting routine looks for a chair repeatedly and finds the
  // new one within 2.5 seconds.
  seconds(2.5f);
  EXPECT_EQ(w->goal, director.CafeChair[0]) << "a chair of her kind, once there is one";
}

TEST_F(Cafe, EveryDishOfBothCountersCanBeMadeForServing) {
  // Without these two checks an empty dish list would skip its loop and pass unnoticed.
  ASSERT_FALSE(director.CafeFood.empty());
  ASSERT_FALSE(director.CafeFood2.empty());
  for (const auto& dish : director.CafeFood) EXPECT_TRUE(engine::Templates::has("foods/" + dish->name()));
  for (const auto& dish : director.CafeFood2) EXPECT_TRUE(engine::Templates::has("fastFood/" + dish->name()));
  std::set<int> kinds;
  for (const auto& seat : world->scene.findAllWithTag("CafeChair")) kinds.insert(seat->getComponent<::chair>()->type);
  EXPECT_EQ(kinds, (std::set<int>{cafe::maid, cafe::fastFood}));
}

}  // namespace
