// Seats and looks: the reserved chair (the own desk chair with the bags, a cafe chair that orders and
// brings the followers along), the ski board, the barber chair, the clothes counter and the tail; and
// the player's cafe order served by a real waitress.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/player/action_frame.h"
#include "game/player/joypad.h"
#include "game/vocab/cafe_kinds.h"
#include "game/vocab/missions.h"
#include "game/vocab/tags.h"
#include "game/world/chair.h"
#include "game/world/ticket.h"
#include "tests/game/player/player_world.h"
#include "tests/game/schedule/routine_world.h"

namespace test {
namespace {

using engine::Vec3;
using st = Character::st;

// Feeds the player's line methods by hand and reads back what they changed. Most tests call
// ready() to reset the player and the shop slots, put an object into the pick-up fields through
// touch(), and run chairLine or barberLine once with A up or down. No frame passes inside touch(),
// so what is read right after it comes from that one call. The helpers work on p, which has to be
// set first. The cafe service fixture at the end runs whole frames instead, so that a waitress's
// routine meets an order the player placed through chairLine.
constexpr int kChairCode = 40;  // any pick-up code: the line only asks for one

class ChairsAndBarber : public PlayerWorld {
 protected:
  // Puts the player and the shops into a known empty state. With money at 0 a cafe chair takes no
  // order until the test grants some, and -1 in the three slots means nobody in the barber chair,
  // no hairdresser and no clothes clerk. Held items are let go of here, not destroyed.
  Character& ready() {
    Character& c = playerInTheOpen();
    p = &c;
    p->holdItem = p->holdItem2 = nullptr;
    p->isItemHave = p->isItemHave2 = -1;
    p->money = 0;
    main->barber = main->barber2 = main->clothes2 = -1;
    main->CafeFood = world->scene.findAllWithTag(tags::cafeFood);
    // The fast food chairs draw their dish from this list, so a test can fix the order by putting
    // a single dish in it.
    main->CafeFood2 = world->scene.findAllWithTag("CafeFood3");
    return c;
  }
  // The player touches `ob` (with its chair record, if any) and taps A or not; the line's result.
  bool touch(engine::SceneObject* ob, bool tapA, bool (Character::*line)(ActionFrame&) = &Character::chairLine) {
    // Fills the three pick-up fields together, since the chair line wants an object, a code and a
    // free record. A null object gets the code -1, and an object without a chair record leaves
    // pickupChair null.
    p->pickupItemObj = ob;
    p->pickupItem = ob ? kChairCode : -1;
    p->pickupChair = ob ? ob->getComponent<::chair>() : nullptr;
    main->_joypadA->onClicked = tapA;
    ActionFrame f;
    const bool ended = (p->*line)(f);
    // A is released before returning, so the press counts for this one call and not for a later
    // touch.
    main->_joypadA->onClicked = false;
    return ended;
  }
  bool atBarber(engine::SceneObject* ob, bool tapA) { return touch(ob, tapA, &Character::barberLine); }
  // The raw pointer outlives the local handle, so callers rely on the created object being kept
  // alive by its world.
  engine::SceneObject* classroomChair(const Vec3& at = Vec3(-90, 0, -45)) {
    auto c = engine::Templates::create("Chair", at);
    c->setName("Chair");
    return c.get();
  }
  engine::SceneObject* item(const std::string& name) {
    auto o = engine::Templates::create(name, Vec3(-92, 1, -44));
    o->setName(name);
    return o.get();
  }
  // The first cafe chair of that kind in the scene, free.
  engine::SceneObject* cafeChair(int kind) {
    // Freeing the seat here lets a loop ask for the same kind again and again, although the case
    // before left the player's number on the seat.
    for (const auto& seat : world->scene.findAllWithTag("CafeChair")) {
      ::chair* c = seat->getComponent<::chair>();
      if (c && c->type == kind) {
        c->reserveNo = -1;
        return seat.get();
      }
    }
    // ADD_FAILURE records the failure but doesn't stop the test, so callers must check the null
    // result before they use the seat.
    ADD_FAILURE() << "no cafe chair of kind " << kind;
    return nullptr;
  }
  std::string balloon() const { return p->fukidasi ? p->fukidasi->text() : "(no balloon)"; }
  // A clerk of the clothes shop at her post.
  Character* clothesClerk() {
    // The shop goes by the number in clothes2. While it is -1 the counter offers nothing, so a
    // test of the counter has to call this after ready(), which clears the slot.
    Character* c = spawn(kind::clerk);
    step();
    main->clothes2 = c->no;
    return c;
  }

  // Null until ready() runs or a test assigns it. touch() and balloon() use it without a check.
  Character* p = nullptr;
};

TEST_F(ChairsAndBarber, TheOwnChairCountsForTheFirstMissionAndParksBothBagsInTheDesk) {
  ready();
  engine::SceneObject* seat = classroomChair();
  auto desk = engine::Templates::create("desk02", Vec3(-90, 0, -44));
  p->myChair = seat;
  p->myDesk = desk;
  // Starts at 0, so the 1 read further down must come from sitting on the chair set as myChair.
  main->mis1.locked[mission::sitOnOwnSeat] = 0;
  engine::SceneObject* bag = item("bag");
  engine::SceneObject* bag2 = item("bag2");
  p->holdItem = bag;
  p->isItemHave = 11;
  p->holdItem2 = bag2;
  p->isItemHave2 = 12;

  // The line returns true for the prompt alone, so the offer already ends the chain of lines. The
  // second touch, with A, does the sitting and the parking.
  EXPECT_TRUE(touch(seat, false));
  EXPECT_EQ(p->preAction1, "(A)坐下");
  EXPECT_FALSE(p->isSitdown) << "the prompt alone seats nobody";
  EXPECT_TRUE(touch(seat, true));

  EXPECT_EQ(main->mis1.locked[mission::sitOnOwnSeat], 1);
  const struct {
    engine::SceneObject* bag;
    Vec3 at, degrees;
  } parked[] = {{bag, Vec3(0.39f, 0.055f, 0.0018f), Vec3(0, 90, 0)},
                {bag2, Vec3(0.3168f, 0.2237f, 0.004f), Vec3(-86.1f, 92.26f, -90.85f)}};
  // Places are compared in the desk's own space, because the bags become its children. Each bag
  // has its own spot and turn, so swapping the two would fail.
  for (const auto& k : parked) {
    SCOPED_TRACE(k.bag->name());
    EXPECT_EQ(k.bag->transform().parent(), &desk->transform());
    EXPECT_NEAR(engine::distance(k.bag->transform().localPosition(), k.at), 0, 1e-4f);
    const engine::Quat want = engine::euler(k.degrees.x, k.degrees.y, k.degrees.z);
    // A quaternion and its negative are the same turn, hence the absolute value. The dot product
    // is the cosine of half the angle between the turns, so a tolerance of 0.0001 lets through
    // about 1.6 degrees.
    EXPECT_NEAR(std::abs(glm::dot(k.bag->transform().localRotation(), want)), 1, 1e-4f);
  }
  // Each hand is a pair of fields, the object and its code, and both have to be emptied. A code
  // left behind would still speak of a bag that now lies in the desk.
  EXPECT_FALSE(p->holdItem);
  EXPECT_FALSE(p->holdItem2);
  EXPECT_EQ(p->isItemHave, -1);
  EXPECT_EQ(p->isItemHave2, -1);

  ::chair* record = seat->getComponent<::chair>();
  EXPECT_EQ(record->reserveNo, p->no);
  EXPECT_EQ(p->lastSittingChair.get(), record);
  EXPECT_TRUE(p->isSitdown);
  EXPECT_FALSE(p->isCrouch);
  EXPECT_NEAR(engine::distance(p->transform().position(), seat->transform().position()), 0, 1e-4f);
  EXPECT_EQ(p->cafeState, 0) << "a classroom chair orders nothing";
}

TEST_F(ChairsAndBarber, AChairTakenOrWithoutACodeOrWhileSeatedIsLeftToTheLaterLines) {
  ready();
  engine::SceneObject* seat = classroomChair();
  ::chair* record = seat->getComponent<::chair>();
  // reserveNo holds the number of whoever has the chair, and -1 means free. The refused touch must
  // leave the 7 in place.
  record->reserveNo = 7;
  EXPECT_FALSE(touch(seat, true)) << "held by someone else";
  EXPECT_EQ(record->reserveNo, 7);
  record->reserveNo = -1;

  p->_stateInfo = "SitDown";
  EXPECT_FALSE(touch(seat, true)) << "already seated";
  p->_stateInfo = "idle";

  // Set by hand because touch() gives kChairCode to any object. The chair is free and the player
  // stands, so the missing code is the one reason left to refuse. A is up here, which is why the
  // empty prompt is checked too.
  p->pickupItemObj = seat;
  p->pickupChair = record;
  p->pickupItem = -1;
  ActionFrame f;
  EXPECT_FALSE(p->chairLine(f)) << "no pick-up code";
  EXPECT_TRUE(p->preAction1.empty());
  EXPECT_FALSE(p->isSitdown);
  EXPECT_EQ(record->reserveNo, -1);
}

TEST_F(ChairsAndBarber, ACafeChairOrdersOnlyWithTheMealMoneyAndAFreeHand) {
  const struct {
    int money;
    bool itemInHand;
    bool orders;
  } cases[] = {{150, false, true}, {149, false, false}, {150, true, false}, {5000, false, true}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.money) + (k.itemInHand ? " with an item" : ""));
    // Resetting inside the loop keeps one case from feeding the next. Money and the item must be
    // set after it, because ready() clears both.
    ready();
    p->cafeOrder.clear();
    p->cafeState = 0;
    p->cafeType = cafe::none;
    p->money = k.money;
    if (k.itemInHand) p->holdItem = item("Rock");
    engine::SceneObject* seat = cafeChair(cafe::fastFood);
    ASSERT_TRUE(seat);
    ASSERT_EQ(seat->name(), "Chair");
    EXPECT_TRUE(touch(seat, true));
    EXPECT_TRUE(p->isSitdown) << "always sits";
    EXPECT_EQ(seat->getComponent<::chair>()->reserveNo, p->no);
    EXPECT_EQ(p->money, k.money) << "nothing is paid on ordering";
    if (k.orders) {
      EXPECT_EQ(p->cafeState, 2);
      EXPECT_EQ(p->cafeTargeted, -1);
      EXPECT_EQ(p->cafeType, cafe::fastFood);
      EXPECT_FALSE(p->cafeOrder.empty());
    } else {
      EXPECT_EQ(p->cafeState, 0);
      EXPECT_TRUE(p->cafeOrder.empty());
    }
    // The rock is destroyed before the pointer is dropped, or it would stay in the scene for the
    // following cases.
    if (p->holdItem) engine::destroy(p->holdItem.get());
    p->holdItem = nullptr;
    seat->getComponent<::chair>()->reserveNo = -1;
  }
}

TEST_F(ChairsAndBarber, TheOrderBalloonNamesTheBurgersInChinese) {
  const struct {
    const char* dish;
    bool english;
    const char* said;
  } cases[] = {{"burger", false, "汉堡\n请给我"},
               {"cheese_burger", false, "芝士汉堡\n请给我"},
               {"double_burger", false, "双层汉堡\n请给我"},
               {"double_cheese_burger", false, "双层芝士\n汉堡\n请给我"},
               {"fish_burger", false, "鱼汉堡\n请给我"},
               {"Cake", false, "Cake\n请给我"},
               {"fish_burger", true, "I'd like\nthe fish_burger"}};
  ready();
  for (const auto& k : cases) {
    SCOPED_TRACE(k.dish);
    Main::English = k.english;
    p->money = 150;
    engine::SceneObject* seat = cafeChair(cafe::fastFood);
    ASSERT_TRUE(seat);
    auto dish = world->scene.create(k.dish);
    // With one dish in the list the draw can have one result, so the order and the balloon text
    // are known in advance.
    main->CafeFood2 = {dish};
    EXPECT_TRUE(touch(seat, true));
    EXPECT_EQ(p->cafeOrder, k.dish);
    EXPECT_EQ(balloon(), k.said);
    engine::destroy(dish.get());
  }
  // The language flag is static and outlives this fixture, so it goes back to false for the tests
  // that compare Chinese prompts.
  Main::English = false;
}

TEST_F(ChairsAndBarber, OnlyFollowersInTheFollowState) {
  ready();
  Character* follower = spawn(kind::student);
  Character* onlyGoal = spawn(kind::student);
  step();
  // Both students have the player as their goal and differ in state alone. That shows the chair
  // picks its party by FollowMe and not by goalNo.
  for (Character* c : {follower, onlyGoal}) {
    c->goalNo = p->no;
    c->cafeType = cafe::none;
    c->money = cafe::mealPrice;  // so the customer routine keeps the follower in the cafe
    c->hungry = 50;
  }
  follower->state = st::FollowMe;
  onlyGoal->state = st::freetime;
  p->money = 150;
  engine::SceneObject* seat = cafeChair(cafe::maid);
  ASSERT_TRUE(seat);
  EXPECT_TRUE(touch(seat, true));
  // The follower is released from the player, with goalNo back at -1, and takes over the kind of
  // the chair the player sat on, here the maid cafe.
  EXPECT_EQ(follower->state, st::cafe);
  EXPECT_EQ(follower->goalNo, -1);
  EXPECT_EQ(follower->cafeType, cafe::maid);
  EXPECT_EQ(onlyGoal->state, st::freetime);
  EXPECT_EQ(onlyGoal->goalNo, p->no);
  EXPECT_EQ(onlyGoal->cafeType, cafe::none);
}

TEST_F(ChairsAndBarber, GettingOffTheSkiBoard) {
  Main::English = true;
  ready();
  auto board = world->scene.create("Ski", Vec3(-92, 0, -45));
  p->transform().setParent(&board->transform(), true);
  p->isSki = true;
  // The controller starts switched off, so finding it enabled at the end proves that getting off
  // switched it back on.
  if (p->cc) p->cc->setEnabled(false);
  // The first call has A up and may only write the prompt, which goes to preAction2 and not to
  // preAction1 as with the chairs. The second call, with A down, takes the player off the board.
  p->skiBoardOffLine();
  EXPECT_EQ(p->preAction2, "(A)Get off Board");
  EXPECT_TRUE(p->isSki) << "until A";
  main->_joypadA->onClicked = true;
  p->skiBoardOffLine();
  main->_joypadA->onClicked = false;
  EXPECT_FALSE(p->isSki);
  EXPECT_EQ(p->transform().parent(), nullptr);
  EXPECT_FALSE(p->skiRb);
  if (p->cc) {
    EXPECT_TRUE(p->cc->enabled());
  }
  Main::English = false;
}

TEST_F(ChairsAndBarber, TheBarberChairNeedsTheHairdresserAndAFreeChair) {
  ready();
  engine::SceneObject* chair = world->find("/Town/HairSalon/BarberChair");
  ASSERT_TRUE(chair);
  const struct {
    int barber, hairdresser;
    bool offered;
  } cases[] = {{-1, 9, true}, {4, 9, false}, {-1, -1, false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.barber) + " " + std::to_string(k.hairdresser));
    main->barber = k.barber;
    main->barber2 = k.hairdresser;
    EXPECT_EQ(atBarber(chair, false), k.offered);
  }
  main->barber = -1;
  main->barber2 = 9;
  p->_stateInfo = "SitDown";
  EXPECT_FALSE(atBarber(chair, true)) << "already seated";
  p->_stateInfo = "idle";
  EXPECT_TRUE(atBarber(chair, true));
  EXPECT_EQ(p->preAction1, "(A)改变发型");
  EXPECT_EQ(main->barber, p->no);
  EXPECT_TRUE(p->isSitdown);
  // The player is put 0.15 above the chair's origin, unlike on a classroom chair, where the two
  // positions are the same.
  EXPECT_NEAR(engine::distance(p->transform().position(), chair->transform().position() + Vec3(0, 0.15f, 0)), 0, 1e-4f);
  // barber now holds the player's own number, and the chair is refused just as it is when someone
  // else sits there.
  EXPECT_FALSE(atBarber(chair, false)) << "taken now";
  main->barber = -1;
}

TEST_F(ChairsAndBarber, ATicketNumberedZeroDrawsACostumeTheShopSells) {
  ready();
  Character* clerk = clothesClerk();
  engine::SceneObject* counter = world->find("/Town/ClothesShop/wait3");
  ASSERT_TRUE(counter);
  for (int sex : {1, 0}) {
    SCOPED_TRACE(sex);
    p->sex = sex;
    // The draws look for a number outside the allowed ranges and don't try to hit them all. For
    // sex 1 there are 11 allowed numbers, 0 to 10. For sex 0 there are 13 + 18 = 31, from 0 to 12
    // and from 30 to 47.
    for (int draw = 0; draw < 60; ++draw) {
      // Reset to -1, which lies outside the ranges, so a draw that sets nothing fails instead of
      // passing on the number from the round before. The ticket is used up each time, so each
      // round needs a new one.
      p->cosNo = -1;
      p->holdItem = item("ClothTicket");
      p->isItemHave = 5;
      ASSERT_TRUE(atBarber(counter, true));
      ASSERT_FALSE(p->holdItem) << "the ticket is used up";
      EXPECT_EQ(p->isItemHave, -1);
      if (sex == 1) {
        EXPECT_TRUE(p->cosNo >= 0 && p->cosNo <= 10) << p->cosNo;
      } else {
        EXPECT_TRUE((p->cosNo >= 0 && p->cosNo <= 12) || (p->cosNo >= 30 && p->cosNo <= 47)) << p->cosNo;
      }
    }
  }
  // It is the clerk who speaks, so her balloon is read and not the player's.
  EXPECT_EQ(clerk->fukidasi ? clerk->fukidasi->text() : "", "很适合你");
}

TEST_F(ChairsAndBarber, ANumberedTicketGivesItsCostumeAndTheSecondRigGetsThePromptOnly) {
  ready();
  clothesClerk();
  engine::SceneObject* counter = world->find("/Town/ClothesShop/wait3");
  ASSERT_TRUE(counter);
  p->sex = 0;
  const struct {
    int model;
    bool changes;
  } cases[] = {{0, true}, {1, true}, {2, false}, {3, false}};
  // Models 0 and 1 change and lose the ticket. Models 2 and 3 also get true and the prompt, but
  // keep both costume and ticket. The 99 set before each touch shows whether cosNo was written at
  // all.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.model);
    p->model = k.model;
    p->cosNo = 99;
    engine::SceneObject* ticket = item("ClothTicket");
    ticket->getComponent<Ticket>()->no = 3;
    p->holdItem = ticket;
    EXPECT_TRUE(atBarber(counter, true));
    EXPECT_EQ(p->preAction1, "(A)换衣服");
    if (k.changes) {
      // The expected number depends on the model as well as on the ticket, so it is looked up for
      // each row instead of being written out.
      EXPECT_EQ(p->cosNo, Main::getTicket2CosNo(3, k.model));
      EXPECT_FALSE(p->holdItem);
    } else {
      EXPECT_EQ(p->cosNo, 99);
      EXPECT_EQ(p->holdItem.get(), ticket);
    }
  }
  p->model = 0;
  // The last row left its ticket in the hand. It is let go before the counter is tried without a
  // clerk.
  p->holdItem = nullptr;
  main->clothes2 = -1;
  EXPECT_FALSE(atBarber(counter, true)) << "no clerk at her post, no counter";
}

TEST_F(ChairsAndBarber, TheTailGoesOnAtTheHipsAndComesOffAgain) {
  ready();
  engine::SceneObject* display = world->find("/Town/ClothesShop/tail");
  ASSERT_TRUE(display);
  engine::SceneObject* body = &p->object();
  // The search covers the player's body alone, so the tail on display in the shop doesn't count.
  ASSERT_EQ(Character::FindDeep2(body, "tail"), nullptr);
  // ready() left clothes2 at -1, so unlike the counter the tail needs no clerk.
  EXPECT_TRUE(atBarber(display, true));
  EXPECT_EQ(p->preAction1, "(A)尾巴");
  engine::SceneObject* tail = Character::FindDeep2(body, "tail");
  ASSERT_TRUE(tail);
  engine::SceneObject* hips = Character::FindDeep(body, "Hips");
  ASSERT_TRUE(hips);
  EXPECT_EQ(tail->transform().parent(), &hips->transform());
  EXPECT_NEAR(engine::distance(tail->transform().localPosition(), Vec3(0, 0.438f, -0.032f)), 0, 1e-4f);
  step(10);
  EXPECT_EQ(tail->transform().parent(), &hips->transform()) << "worn, it stays on";

  // This time the touched object is the worn tail itself, not the one on display. A frame is run
  // before the search so that the removal has taken effect.
  EXPECT_TRUE(atBarber(tail, true));
  step();
  EXPECT_EQ(Character::FindDeep2(body, "tail"), nullptr) << "a second A takes it off";
}

TEST_F(ChairsAndBarber, OnTheSecondRigTheTailHangsFromItsOwnRoot) {
  Character* naoko = replacePlayer("p_Naoko", 0, 2);
  ASSERT_TRUE(naoko);
  step();
  // Set by hand, because ready() is not used here and the helpers need p to be the new player.
  p = naoko;
  p->holdItem = nullptr;
  engine::SceneObject* root = Character::FindDeep(&p->object(), "RootPart1_M");
  ASSERT_TRUE(root) << "the second rig's body has the bone the tail hangs from";
  EXPECT_TRUE(atBarber(world->find("/Town/ClothesShop/tail"), true));
  engine::SceneObject* tail = Character::FindDeep2(&p->object(), "tail");
  ASSERT_TRUE(tail);
  EXPECT_EQ(tail->transform().parent(), &root->transform());
  // The offset belongs to this bone and differs from the one used at the hips, so bone and offset
  // have to be changed together.
  EXPECT_NEAR(engine::distance(tail->transform().localPosition(), Vec3(0.327f, 0.237f, -0.003f)), 0, 1e-4f);
}

TEST_F(ChairsAndBarber, TheSceneHasTheSeatsAndCountersThePlayerReaches) {
  ready();
  const auto seats = world->scene.findAllWithTag("CafeChair");
  ASSERT_FALSE(seats.empty());
  // The other tests hand objects straight to the lines and so skip the pick-up sensor. This one
  // checks that the scene's own seats and counters carry the name, chair record and collider
  // needed to be reached in play.
  for (const auto& seat : seats) {
    EXPECT_EQ(seat->name(), "Chair");
    EXPECT_TRUE(seat->getComponent<::chair>());
    const engine::Collider* reach = seat->getComponent<engine::Collider>();
    ASSERT_TRUE(reach) << "the player's pick-up sensor meets it";
    EXPECT_TRUE(reach->isTrigger()) << "customers walk onto it";
  }
  for (const char* path : {"/Town/HairSalon/BarberChair", "/Town/ClothesShop/wait3", "/Town/ClothesShop/tail"}) {
    SCOPED_TRACE(path);
    engine::SceneObject* o = world->find(path);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->getComponent<engine::Collider>());
  }
  EXPECT_TRUE(engine::Templates::has("tail"));
}

TEST_F(ChairsAndBarber, WithoutABoneOrABodyTheTailIsLeftOffWithALogLine) {
  ready();
  engine::SceneObject* hips = Character::FindDeep(&p->object(), "Hips");
  ASSERT_TRUE(hips);
  // Renaming the bone hides it from the search by name. The line still returns true, since the
  // touch was dealt with, but it adds no tail and writes to the log. The name is put back at the
  // end.
  hips->setName("Pelvis");
  EXPECT_TRUE(atBarber(world->find("/Town/ClothesShop/tail"), true));
  EXPECT_EQ(Character::FindDeep2(&p->object(), "tail"), nullptr);
  EXPECT_TRUE(engine::log::contains("for a tail"));
  hips->setName("Hips");
}

// The player orders by sitting down; a real waitress brings the dish. Money spent meanwhile is never
// charged a second time: without the meal price at the hand-over the dish is thrown away.
class ChairsCafeService : public RoutineWorld {
 protected:
  // The base has to build first, because the scene and the director are used here. All cafe seats
  // are freed, but the director's list is cut down to the first maid chair, so the test knows
  // which seat the player takes.
  void makeWorld() override {
    RoutineWorld::makeWorld();
    director.CafeFood = world->scene.findAllWithTag(tags::cafeFood);
    director.CafeChair.clear();
    for (const auto& seat : world->scene.findAllWithTag("CafeChair")) {
      seat->getComponent<::chair>()->reserveNo = -1;
      if (director.CafeChair.empty() && seat->getComponent<::chair>()->type == cafe::maid)
        director.CafeChair.push_back(seat);
    }
  }
};

TEST_F(ChairsCafeService, ThePlayerSpendingItsMoneyBeforeTheDishComesIsNotCharged) {
  const struct {
    int spentWhileWaiting;
    // The meal costs 150. Spending nothing leaves 150, which pays for it and ends at 0. Spending
    // 60 leaves 90, too little, so the dish is dropped and the 90 stay.
    bool served;
  } cases[] = {{0, true}, {60, false}, {150, false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.spentWhileWaiting);
    freshWorld();
    Main::speed4 = 10;
    ASSERT_FALSE(director.CafeChair.empty());
    engine::SceneObject* seat = director.CafeChair[0].get();
    Character* w = person(people::naoko, kind::naoko, scene::kGate + Vec3(4, 0, 0));
    giveAnimator(w);
    Character* p = person(people::player);
    giveAnimator(p);
    p->money = 150;
    p->pickupItemObj = seat;
    p->pickupItem = kChairCode;
    p->pickupChair = seat->getComponent<::chair>();
    if (!director._joypadA) director._joypadA = world->scene.create("A")->addComponent<Joypad>();
    director._joypadA->onClicked = true;
    ActionFrame f;
    ASSERT_TRUE(p->chairLine(f));
    director._joypadA->onClicked = false;
    ASSERT_EQ(p->cafeState, 2);
    ASSERT_EQ(p->cafeOrder, "Cake");

    dispatch(w, st::cafeMaid);
    bool spent = false;
    int least = p->money;
    // Both conditions are needed to notice the end. A served player leaves state 2, while a
    // dropped order keeps state 2 and empties cafeOrder. The limit of 1800 frames stops a service
    // that never finishes.
    for (int frame = 0; frame < 60 * 30 && p->cafeState == 2 && !p->cafeOrder.empty(); ++frame) {
      // The money goes once she holds the dish, which is after the order was accepted and before
      // the hand-over, so the price has to be checked again at the table.
      if (!spent && w->holdItem) {
        p->money -= k.spentWhileWaiting;  // bought something else while she fetched the dish
        spent = true;
      }
      for (auto& c : Main::chcc)
        if (c && c.get() != p && !c->isGoal) arrive(c.get());
      world->step();
      // The lowest amount is kept for each frame, so a dip below zero shows even if the money were
      // given back before the loop ends.
      least = std::min(least, p->money);
    }
    ASSERT_TRUE(spent) << "she fetched the dish";
    EXPECT_GE(least, 0);
    EXPECT_EQ(p->money, k.served ? 0 : 150 - k.spentWhileWaiting);
    EXPECT_EQ(p->cafeState, k.served ? 3 : 2);
    EXPECT_TRUE(p->cafeOrder.empty()) << "served or dropped";
    EXPECT_EQ(static_cast<bool>(p->holdItem), k.served);
    // One more frame lets the waitress's hand be emptied before it is checked.
    world->step();
    EXPECT_FALSE(w->holdItem) << "the dish is thrown away, not kept";
    if (p->holdItem) engine::destroy(p->holdItem.get());
  }
}

}  // namespace
}  // namespace test
