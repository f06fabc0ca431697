// The hair salon and the clothes shop: the staff at their posts, customers queueing with tickets, the
// new hair or costume, and those who come without a ticket.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/scene/scene.h"
#include "game/director/main2.h"
#include "game/world/ticket.h"
#include "tests/game/schedule/routine_world.h"

namespace {

using engine::Vec3;
using test::RoutineWorld;
using st = Character::st;

constexpr int kGuest = 10, kSecondGuest = 11;

// Both shops work through four numbers in the director: barber and clothes hold the customer being
// served, barber2 and clothes2 the staff member at her post, and -1 stands for nobody. The tests
// read these slots to know how far a visit has come.
class Services : public RoutineWorld {
 protected:
  void makeWorld() override {
    RoutineWorld::makeWorld();
    // A test may build several worlds in turn; without this, a line said in an earlier case would
    // satisfy the check of a later one.
    said.clear();
    director.barber = director.barber2 = director.clothes = director.clothes2 = -1;
  }

  Character* customer(int no, const char* ticket, int sex = 0) {
    Character* c = person(no);
    giveAnimator(c);
    c->sex = sex;
    // Without a ticket name the customer comes with empty hands.
    if (ticket) give(c, ticket);
    return c;
  }

  void give(Character* c, const char* ticket, int ticketNo = 0) {
    auto item = world->scene.create(ticket);
    // The object's name says what kind of ticket it is. The Ticket component is added only for a
    // number other than 0, so 0 makes a ticket without a fixed costume.
    if (ticketNo) item->addComponent<Ticket>()->no = ticketNo;
    c->holdItem = item;
    made.push_back(item);
  }

  Character* hairdresser() {
    Character* h = person(people::hairdresser, kind::hairdresser, scene::kGate + Vec3(3, 0, 0));
    giveAnimator(h);
    return h;
  }

  Character* clerk() {
    // The clerk of the clothes shop is of kind naoko, not of kind clerk, despite the name of this
    // helper.
    Character* c = person(people::clothesShopNaoko, kind::naoko, scene::kGate + Vec3(3, 0, 0));
    giveAnimator(c);
    return c;
  }

  engine::Vec3 wayPoint(int i) const {
    return engine::find("/Main2")->getComponent<Main2>()->wayPoints.at(i)->transform().position();
  }

  // Every walk ends as soon as it is planned; each frame's balloons are noted. Stops once `until` holds.
  bool playArriving(float seconds, const std::function<bool()>& until) {
    // Thirty frames to the second, so 5 s are at most 150 steps. The condition is tested before
    // each step, which means that one that already holds returns without playing a frame.
    for (int f = 0; f < static_cast<int>(seconds * 30); ++f) {
      if (until()) return true;
      for (auto& c : Main::chcc)
        if (c && !c->isGoal) arrive(c.get());
      world->step();
      // Read after every single step, so that a line replaced soon afterwards is still noted,
      // whoever says it.
      for (auto& c : Main::chcc)
        if (c) said.insert(balloon(c.get()));
    }
    // Asked once more, because the last step may have made the condition true. A condition that is
    // always false plays the full time, and the callers then ignore the result.
    return until();
  }

  std::set<std::string> said;
};

TEST_F(Services, TheHairdresserTakesHerPostAndWaitsThere) {
  Character* h = hairdresser();
  dispatch(h, st::barber);
  EXPECT_EQ(balloon(h), "去美容院");
  EXPECT_FLOAT_EQ(h->speed, 3);
  // Checked before the first step: the dispatch alone must not fill the slot, which is set once
  // she has arrived.
  EXPECT_EQ(director.barber2, -1) << "nobody is paid for a ticket before she is at her post";
  ASSERT_TRUE(playArriving(5, [&] { return director.barber2 == h->no; }));
  playArriving(10, [] { return false; });
  EXPECT_EQ(h->state, st::barber);
  EXPECT_LT(glm::distance(h->transform().position(), wayPoint(25)), 0.01f);
}

TEST_F(Services, ATicketGivesTheCustomerItsNewHair) {
  // The hair number has to land between least and most, both included. The undo ticket uses the
  // same number for both, which asks for exactly that hair.
  struct Case {
    const char* ticket;
    int sex;
    int least, most;
  };
  const int undone = 7;
  for (const Case k :
       {Case{"HairTicket", 1, 0, 3}, Case{"HairTicket", 0, 1, 39}, Case{"HairUndoTicket", 0, undone, undone}}) {
    freshWorld();
    Character* h = hairdresser();
    Character* c = customer(kGuest, k.ticket, k.sex);
    // The undo number 7 differs from the hair the customer comes with, so finding 7 at the end
    // shows that the old hair was really put back.
    c->hairUndoNo = undone;
    c->hairNo = k.sex == 1 ? 0 : 1;
    dispatch(h, st::barber);
    dispatch(c, st::barber);
    ASSERT_TRUE(playArriving(60, [&] { return c->state != st::barber; })) << k.ticket;
    EXPECT_EQ(c->state, st::freetime);
    EXPECT_GE(c->hairNo, k.least) << k.ticket;
    EXPECT_LE(c->hairNo, k.most) << k.ticket;
    EXPECT_FALSE(c->holdItem) << "the ticket is used up";
    EXPECT_FALSE(c->isSitdown);
    EXPECT_EQ(director.barber, -1);
    // The set mixes what the customer and the hairdresser say and keeps no order, so this proves
    // that each line was shown, not when.
    for (const char* line : {"轮到我了", "拜托了", "剪头发", "完成了", "谢谢"}) EXPECT_TRUE(said.count(line)) << line;
    EXPECT_EQ(h->state, st::barber) << "she goes back to her post";
  }
}

TEST_F(Services, ACustomerWithoutATicketIsRefusedAtTheChair) {
  for (const bool english : {false, true}) {
    freshWorld();
    Main::English = english;
    Character* h = hairdresser();
    Character* c = customer(kGuest, "HairTicket");
    // The customer is sent first and alone. With nobody at the post it sits down and waits, which
    // gives the test time to take the ticket away before the hairdresser comes to look at it.
    dispatch(c, st::barber);
    ASSERT_TRUE(playArriving(30, [&] { return c->isSitdown; }));
    EXPECT_EQ(director.barber, c->no);
    engine::destroy(c->holdItem.get());  // lost on the way
    // The reference is emptied along with the object, so the customer plainly holds nothing when
    // it is asked for the ticket.
    c->holdItem = {};
    dispatch(h, st::barber);
    const char* refusal = english ? "Bought \na ticket first" : "先买好票";
    ASSERT_TRUE(playArriving(30, [&] { return balloon(h) == refusal; }));
    // The refusal is caught in the very frame it appears, and the slot still names the customer
    // then. It returns to -1 by the time the customer has left.
    EXPECT_EQ(director.barber, c->no) << "the chair is freed a moment later";
    ASSERT_TRUE(playArriving(10, [&] { return c->state != st::barber; }));
    EXPECT_EQ(director.barber, -1);
    EXPECT_EQ(c->state, st::freetime);
    EXPECT_EQ(h->state, st::barber);
  }
}

TEST_F(Services, WithoutATicketACustomerTurnsBackAtTheWaitingSpot) {
  // Both shops must behave alike: the customer goes back to free time, and neither the chair nor
  // the fitting spot is left taken.
  for (const int state : {st::barber, st::clothes}) {
    freshWorld();
    Character* c = customer(kGuest, nullptr);
    dispatch(c, state);
    ASSERT_TRUE(playArriving(10, [&] { return c->state != state; })) << state;
    EXPECT_EQ(c->state, st::freetime);
    EXPECT_EQ(director.barber, -1);
    EXPECT_EQ(director.clothes, -1);
  }
}

TEST_F(Services, TheSecondCustomerWaitsUntilTheFirstIsServed) {
  Character* h = hairdresser();
  Character* first = customer(kGuest, "HairTicket");
  Character* second = customer(kSecondGuest, "HairTicket");
  dispatch(h, st::barber);
  dispatch(first, st::barber);
  // The second is sent only when the first has the chair, so the order of the queue does not
  // depend on who happens to arrive sooner.
  ASSERT_TRUE(playArriving(10, [&] { return director.barber == first->no; }));
  dispatch(second, st::barber);
  ASSERT_TRUE(playArriving(60, [&] { return first->state != st::barber; }));
  // At the moment the first leaves, the second still has its ticket and stands at waypoint 23. It
  // is called to the chair only after that.
  EXPECT_TRUE(second->holdItem) << "still waiting its turn";
  EXPECT_LT(glm::distance(second->transform().position(), wayPoint(23)), 0.01f);
  ASSERT_TRUE(playArriving(60, [&] { return director.barber == second->no; }));
  ASSERT_TRUE(playArriving(60, [&] { return second->state != st::barber; }));
  EXPECT_FALSE(second->holdItem);
}

TEST_F(Services, WithoutAHairdresserTheCustomerKeepsTheChair) {
  Character* c = customer(kGuest, "HairTicket");
  dispatch(c, st::barber);
  // Half a minute with no one at the post: the customer neither gives up nor frees the chair, so
  // the slot keeps its number.
  playArriving(30, [] { return false; });
  EXPECT_EQ(c->state, st::barber);
  EXPECT_TRUE(c->isSitdown);
  EXPECT_EQ(director.barber, c->no);
}

TEST_F(Services, TheClerkTakesHerPostAndStaysThere) {
  Character* k = clerk();
  dispatch(k, st::clothes);
  EXPECT_EQ(balloon(k), "去服装店");
  ASSERT_TRUE(playArriving(5, [&] { return director.clothes2 == k->no; }));
  playArriving(5, [] { return false; });
  EXPECT_EQ(k->state, st::clothes);
  EXPECT_NEAR(engine::eulerAngles(k->transform().rotation()).y, 180, 0.5f);
}

TEST_F(Services, AClothesTicketDressesTheCustomerAnew) {
  struct Case {
    const char* ticket;
    int ticketNo, sex;
    bool withClerk;
  };
  // A ticket number other than 0 decides the costume, and with 0 it is drawn from a range that
  // depends on the sex. The second case has no clerk and must still end with a new costume, unlike
  // the hair salon, where the customer waits.
  for (const Case k : {Case{"ClothTicket", 3, 0, true}, Case{"ClothTicket", 0, 0, false},
                       Case{"ClothUndoTicket", 0, 1, true}, Case{"ClothTicket", 0, 0, true}}) {
    freshWorld();
    Character* shopClerk = k.withClerk ? clerk() : nullptr;
    if (shopClerk) dispatch(shopClerk, st::clothes);
    // Made with empty hands, since the helper cannot pass on a ticket number; the ticket follows
    // through give.
    Character* c = customer(kGuest, nullptr, k.sex);
    give(c, k.ticket, k.ticketNo);
    // A value outside both ranges, so the checks below can pass only if a costume was really set.
    c->cosNo = -1;
    // Waits for the clerk to be at her post before the customer sets off. Without a clerk the
    // condition holds at once and no frame is played.
    ASSERT_TRUE(playArriving(5, [&] { return !shopClerk || director.clothes2 == shopClerk->no; }));
    dispatch(c, st::clothes);
    ASSERT_TRUE(playArriving(30, [&] { return c->state != st::clothes; })) << k.ticket << k.ticketNo;
    EXPECT_EQ(c->state, st::freetime);
    EXPECT_FALSE(c->holdItem);
    EXPECT_EQ(director.clothes, -1);
    if (k.ticketNo) EXPECT_EQ(c->cosNo, Main::getTicket2CosNo(k.ticketNo, c->model));
    else if (k.sex == 1) {
      EXPECT_GE(c->cosNo, 0);
      EXPECT_LE(c->cosNo, 10);
    } else {
      EXPECT_GE(c->cosNo, 0);
      EXPECT_LE(c->cosNo, 47);
      // The numbers 13 to 29 are left out of the draw, which leaves 0 to 12 and 30 to 47.
      EXPECT_FALSE(c->cosNo >= 13 && c->cosNo <= 29) << c->cosNo;
    }
    EXPECT_TRUE(said.count("轮到我了"));
    EXPECT_TRUE(said.count("感觉不错"));
    // The compliment is the clerk's line, so it must be absent when the customer dresses alone.
    EXPECT_EQ(said.count("很适合你"), k.withClerk ? 1u : 0u);
  }
}

TEST_F(Services, TheFittingSpotIsHeldUntilTheFirstCustomerIsDressed) {
  Character* first = customer(kGuest, "ClothTicket");
  Character* second = customer(kSecondGuest, "ClothTicket");
  // The slot is taken by hand and the first customer is not dispatched, so nothing but the test
  // frees it and the second must wait as long as the number stands.
  director.clothes = first->no;  // the first is on its way to the fitting spot
  dispatch(second, st::clothes);
  playArriving(5, [] { return false; });
  EXPECT_EQ(second->state, st::clothes);
  EXPECT_TRUE(second->holdItem);
  // Freed from outside without any signal to the one who waits: the second has to notice it by
  // looking again, which is why 2 s are enough.
  director.clothes = -1;
  ASSERT_TRUE(playArriving(2, [&] { return director.clothes == second->no; })) << "looks again within a second";
}

}  // namespace
