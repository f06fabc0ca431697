// The goods on display in the town: each is offered to the player walking up to it and bought with A,
// and the burger ingredients start and fill a tray; the content gate hides the town shop's shelf.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/scripted.h"
#include "engine/scene/scene.h"
#include "game/world/buy.h"
#include "game/world/tray.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::Vec3;

class ShopGoods : public PlayerWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PlayerWorld::makeWorld());
    Main::English = true;
    p = &playerInTheOpen();
    p->holdItem = nullptr;
    p->money = 5000;
  }
  // The first thing of that name under `parent` whose goods are `itemName` (any, when empty).
  engine::SceneObject* onShow(const char* parent, const char* name, const std::string& itemName = "") {
    for (engine::SceneObject* o : world->find(parent)->children()) {
      if (o->name() != name) continue;
      const buy* goods = o->getComponent<buy>();
      if (itemName.empty() || (goods && goods->itemName == itemName)) return o;
    }
    return nullptr;
  }
  // The player walks up to `ob` and stands facing it until its pick-up sensor has offered something.
  void walkUpTo(engine::SceneObject* ob) {
    const Vec3 at = ob->transform().position();
    p->transform().setPosition(Vec3(at.x, 0, at.z - 0.6f));
    p->transform().setRotation(engine::kIdentity);
    for (int i = 0; i < 60 && p->pickupItemObj.get() != ob; ++i) step();
  }
  void tapA() {
    engine::ScriptedInput::press("j");  // the keyboard's A
    step();
    engine::ScriptedInput::release("j");
    step(40);  // the bought thing comes into the hand half a second later
  }
  Character* p = nullptr;
};

TEST_F(ShopGoods, EachTicketAndHatIsOfferedAndBoughtForItsPrice) {
  struct Row {
    const char* parent;
    const char* goods;
    const char* prompt;
    const char* held;
    int price;
  };
  const Row rows[] = {
      {"/Town/HairSalon", "HairTicket", "(A)Buy HairTicket($10)", "HairTicket", 1000},
      {"/Town/HairSalon", "HairUndoTicket", "(A)Buy HairUndoTicket($5)", "HairUndoTicket", 500},
      {"/Town/ClothesShop", "ClothTicket", "(A)Buy ClothTicket($10)", "ClothTicket", 1000},
      {"/Town/ClothesShop", "CowboyHat", "(A)Buy CowboyHat($5)", "CowboyHat", 500},
      {"/ShopItems", "FireWorks3", "(A)Buy FireWorks3($8)", "FireWorks", 800},
      {"/ShopItems", "medicine", "(A)Buy Survive liquid($5)", "medicine", 500},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.goods);
    engine::SceneObject* ob = onShow(r.parent, "item", r.goods);
    ASSERT_NE(ob, nullptr);
    p->holdItem = nullptr;
    walkUpTo(ob);
    ASSERT_EQ(p->pickupItemObj.get(), ob) << "the sensor never offered it";
    step();
    EXPECT_EQ(p->preAction1, r.prompt);
    const int before = p->money;
    tapA();
    EXPECT_EQ(p->money, before - r.price);
    ASSERT_TRUE(p->holdItem);
    EXPECT_EQ(p->holdItem->name(), r.held);
    engine::destroy(p->holdItem.get());
    p->holdItem = nullptr;
    step();
  }
}

TEST_F(ShopGoods, TheIngredientsStartATrayAndGoOntoIt) {
  engine::SceneObject* bun = onShow("/Town/FastFood", "bun");
  engine::SceneObject* cheese = onShow("/Town/FastFood", "cheese");
  ASSERT_TRUE(bun && cheese);
  EXPECT_EQ(bun->tag(), "CafeFood2");
  walkUpTo(bun);
  ASSERT_EQ(p->pickupItemObj.get(), bun);
  step();
  EXPECT_EQ(p->preAction1, "(A)Select bun");
  tapA();
  ASSERT_TRUE(p->holdItem);
  EXPECT_EQ(p->holdItem->name(), "tray");
  walkUpTo(cheese);
  ASSERT_EQ(p->pickupItemObj.get(), cheese);
  tapA();
  ASSERT_TRUE(p->myTray);
  EXPECT_EQ(p->myTray->bun, 1);
  EXPECT_EQ(p->myTray->chease, 1);
  EXPECT_TRUE(bun->activeInHierarchy() && cheese->activeInHierarchy()) << "what is on show stays";
}

TEST_F(ShopGoods, EveryGoodsOnShowHasAPriceAndWhatItSells) {
  int count = 0;
  for (const char* parent : {"/Town/HairSalon", "/Town/ClothesShop", "/ShopItems"})
    for (engine::SceneObject* o : world->find(parent)->children()) {
      if (o->name() != "item") continue;
      const buy* goods = o->getComponent<buy>();
      ASSERT_NE(goods, nullptr) << parent;
      SCOPED_TRACE(goods->itemName);
      ++count;
      EXPECT_GT(goods->price, 0);
      const std::string& n = goods->itemName;
      if (n == "medicine") {
        EXPECT_TRUE(goods->no >= 0 && goods->no <= 9);
      }
      if (n == "ClothTicket") {
        EXPECT_TRUE(goods->no >= 1 && goods->no <= 9);
      }
      // What A puts into the hand is made from a template (bullets go into the held gun instead).
      const std::string made = main->isHat(n)                  ? "hats/" + n
                               : n.rfind("FireWorks", 0) == 0  ? "FireWorks"
                               : n == "Onigiri" || n == "Beer" ? "foods/" + n
                                                               : n;
      if (n != "bullets") {
        EXPECT_TRUE(engine::Templates::has(made)) << made;
      }
    }
  EXPECT_GT(count, 0);
}

TEST_F(ShopGoods, TheContentGateHidesTheTownShopsShelf) {
  engine::SceneObject* shelf = world->find("/ShopItems");
  ASSERT_NE(shelf, nullptr);
  main->closeRestrictedContent();
  EXPECT_FALSE(shelf->activeSelf());
  EXPECT_TRUE(world->find("/Town/HairSalon")->activeInHierarchy()) << "the tickets stay on show";
}

}  // namespace
}  // namespace test
