// Buying at the counters: the burger tray's stack, the cafe dish, the bullets that need the town clerk,
// the goods on display and who gets paid.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/player/action_frame.h"
#include "game/player/joypad.h"
#include "game/vocab/tags.h"
#include "game/world/buy.h"
#include "game/world/medicine.h"
#include "game/world/tray.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::Vec3;

// Puts an object in the player's reach, runs trayAndPurchaseLine once with or without an A click,
// and compares money, prompt, held item and tray afterwards. Each test starts with atTheCounter,
// which sets the player pointer that touch uses and clears the staff posts; staffMember then
// supplies somebody to be paid where a test needs it. Prices are whole numbers that the prompts
// show divided by a hundred, so 500 reads as $5.
class Purchases : public PlayerWorld {
 protected:
  // The player in the open with an empty hand; no clerk or hairdresser at a post.
  void atTheCounter() {
    // The prompts are compared as English text, so the language is fixed before anything is
    // touched.
    Main::English = true;
    p = &playerInTheOpen();
    p->holdItem = nullptr;
    Main::shopperNo2 = -1;
    main->barber2 = main->clothes2 = -1;
  }
  // The player touches `ob` and taps A or not; returns whether the line ended the frame.
  bool touch(engine::SceneObject* ob, bool tapA) {
    p->pickupItemObj = ob;
    // Only an object named "item" brings a buy component along; ingredients and cafe dishes leave
    // pickupBuy null and are told apart by the object itself.
    p->pickupBuy = ob && ob->name() == "item" ? ob->getComponent<buy>() : nullptr;
    main->_joypadA->onClicked = tapA;
    ActionFrame f;
    const bool ended = p->trayAndPurchaseLine(f);
    // Cleared by hand, because no frame runs here and the click would otherwise carry over into
    // the next touch.
    main->_joypadA->onClicked = false;
    return ended;
  }
  engine::SceneObject* ingredient(const std::string& name) {
    engine::SceneObject* o = world->scene.create(name, Vec3(-92, 1, -44)).get();
    o->setTag("CafeFood2");
    return o;
  }
  // The object itself is always called "item", which touch looks for; what is sold stands in
  // itemName, and no picks the variety.
  engine::SceneObject* goods(const std::string& itemName, int price, int no = 0) {
    engine::SceneObject* o = world->scene.create("item", Vec3(-92, 1, -44)).get();
    buy* b = o->addComponent<buy>();
    b->itemName = itemName;
    b->price = price;
    b->no = no;
    return o;
  }
  Character* staffMember(int kind) {
    Character* c = spawn(kind);
    step();
    // Zeroed after the first step, so that any later balance is exactly what the sale paid.
    c->money = 0;
    return c;
  }
  Character* p = nullptr;
};

TEST_F(Purchases, TheBurgerStacksUpAndItsLowerLayersSettle) {
  atTheCounter();
  EXPECT_TRUE(touch(ingredient("bun"), false));
  EXPECT_EQ(p->preAction1, "(A)Select bun");
  EXPECT_FALSE(p->holdItem) << "no A, no tray";
  EXPECT_TRUE(touch(ingredient("bun"), true));
  ASSERT_TRUE(p->holdItem);
  EXPECT_EQ(p->holdItem->name(), "tray");
  tray* t = p->myTray.get();
  ASSERT_TRUE(t);
  ASSERT_TRUE(t->food);
  EXPECT_NEAR(t->food->transform().localPosition().z, 0.13f, 1e-5f);
  EXPECT_EQ(t->bun, 1);

  const char* added[] = {"cheese", "chopped_steak", "cheese", "drink"};
  for (const char* name : added) EXPECT_TRUE(touch(ingredient(name), true));
  // The first bun counts as one and the four pieces added make 5, the drink included.
  EXPECT_EQ(t->step, 5);
  EXPECT_EQ(t->chease, 2);
  EXPECT_EQ(t->steak, 1);
  // preFood is the newest piece and the others are the two before it: drink, second cheese, steak.
  ASSERT_TRUE(t->preFood && t->preFood2 && t->preFood3);
  EXPECT_EQ(t->preFood->name(), "drink");
  EXPECT_NEAR(t->preFood->transform().localPosition().y, -0.21f, 1e-5f) << "the drink stands beside";
  // The second cheese was the fourth piece, so its height is 4 * 0.035 + 0.1 = 0.24; the drink
  // after it does not raise the stack.
  EXPECT_NEAR(t->preFood2->transform().localPosition().z, 4 * 0.035f + 0.1f, 1e-5f);
  step();  // what is taken off goes at the end of the frame
  EXPECT_FALSE(t->preFood3->getComponent<engine::RigidBody>()) << "the steak under two more has settled";
}

TEST_F(Purchases, AToppingKeepsTheLayerBelowItLoose) {
  atTheCounter();
  for (const char* name : {"bun", "cheese", "pickle", "chopped_steak"}) EXPECT_TRUE(touch(ingredient(name), true));
  tray* t = p->myTray.get();
  ASSERT_TRUE(t && t->preFood3);
  EXPECT_EQ(t->preFood3->name(), "cheese");
  // Two pieces lie above this cheese, as above the steak in the burger test, but the nearer one is
  // a pickle, so the rigid body stays.
  EXPECT_TRUE(t->preFood3->getComponent<engine::RigidBody>()) << "a pickle on top of it still slides";
}

TEST_F(Purchases, ACafeDishCostsTheLastHundredAndTwenty) {
  atTheCounter();
  engine::SceneObject* dish = world->scene.create("Cake", Vec3(-92, 1, -44)).get();
  dish->setTag(tags::cafeFood);
  // One below the price and then exactly the price: the limit is inclusive and 120 leaves 0.
  p->money = 119;
  EXPECT_FALSE(touch(dish, true)) << "119 is not enough: no prompt, the later lines follow";
  EXPECT_FALSE(p->holdItem);
  p->money = 120;
  EXPECT_TRUE(touch(dish, true));
  EXPECT_EQ(p->money, 0);
  ASSERT_TRUE(p->holdItem);
  EXPECT_EQ(p->holdItem->name(), "Cake");
}

TEST_F(Purchases, BulletsNeedALivingTownClerk) {
  atTheCounter();
  p->holdItem = world->scene.create("Pistol", Vec3(-92, 1, -44));
  p->money = 1000;
  p->magazine = 0;
  engine::SceneObject* bullets = goods("bullets", 500);
  EXPECT_FALSE(touch(bullets, true)) << "no clerk: nothing is offered";
  EXPECT_EQ(p->money, 1000);

  Character* clerk = staffMember(kind::student);
  Main::shopperNo2 = clerk->no;
  EXPECT_TRUE(touch(bullets, true));
  EXPECT_EQ(p->money, 500);
  EXPECT_EQ(clerk->money, 500);
  EXPECT_EQ(p->magazine, 1);
  p->money = 499;
  // Returns true although nothing is sold: with a clerk at the post the refusal is itself a prompt
  // and ends the frame.
  EXPECT_TRUE(touch(bullets, true));
  EXPECT_EQ(p->preAction1, "Not enough money($5)");
  EXPECT_EQ(p->money, 499);
  EXPECT_EQ(p->magazine, 1);
}

TEST_F(Purchases, GoodsAreBoughtWithTheirNamesAndTheRightPersonIsPaid) {
  atTheCounter();
  p->money = 10000;
  // Number 12 is touched without A, so only the prompt is tested and the money stays at 10000 for
  // the next purchase.
  EXPECT_TRUE(touch(goods("medicine", 300, 12), false));
  EXPECT_EQ(p->preAction1, "(A)Buy ($3)") << "a medicine outside 0..9 has no name";
  EXPECT_TRUE(touch(goods("medicine", 300, 7), true));
  EXPECT_EQ(p->money, 9700);
  ASSERT_TRUE(p->holdItem);
  Medicine* med = p->holdItem->getComponent<Medicine>();
  ASSERT_TRUE(med);
  EXPECT_EQ(med->no, 7);
  EXPECT_EQ(med->name, Medicine::nameOf(7, true));

  // The hand is emptied before each further purchase, so the item found in it afterwards comes
  // from that purchase.
  p->holdItem = nullptr;
  const std::string hat = main->hats.empty() ? "" : main->hats[0];
  ASSERT_FALSE(hat.empty());
  EXPECT_TRUE(touch(goods(hat, 200, 3), true)) << "no clerk at her post: the hat is still sold";
  ASSERT_TRUE(p->holdItem);
  EXPECT_EQ(p->holdItem->name(), hat);
  EXPECT_EQ(p->money, 9500);

  p->holdItem = nullptr;
  Character* hairdresser = staffMember(kind::hairdresser);
  main->barber2 = hairdresser->no;
  EXPECT_TRUE(touch(goods("HairTicket", 500, 1), true));
  EXPECT_EQ(hairdresser->money, 500);
  ASSERT_TRUE(p->holdItem);
  EXPECT_EQ(p->holdItem->name(), "HairTicket");

  p->holdItem = nullptr;
  p->money = 100;
  EXPECT_TRUE(touch(goods("feed", 150), true));
  // 150 shows as $1: the prompt drops the remainder, while the sale still compares the full 150
  // with the 100 in hand.
  EXPECT_EQ(p->preAction1, "Not enough money($1)");
  EXPECT_FALSE(p->holdItem);
  EXPECT_EQ(p->money, 100);
}

}  // namespace
}  // namespace test
