// The small records on seats, trays, sand piles, shop spots, medicines, syringes, tickets and flats:
// what they hold when made, and where the scene and the templates put them.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene.h"
#include "game/director/object_names.h"
#include "game/world/buy.h"
#include "game/world/chair.h"
#include "game/world/fast_food.h"
#include "game/world/medicine.h"
#include "game/world/one_room.h"
#include "game/world/store.h"
#include "game/world/suna.h"
#include "game/world/syringe.h"
#include "game/world/ticket.h"
#include "game/world/tray.h"
#include "tests/support/world_test.h"

namespace {

// Checks what small components hold by making copies of their templates in a built world. Several
// tests write a value that should not last into a new copy, step the world once so that the
// component starts, and read the field back. The others read the lists, names and places as they
// were made, with no step between. The make helper serves the tests that need a copy, while the
// last two look at objects the scene already contains.
class SmallRecords : public test::GameTest {
 protected:
  void makeWorld() override { buildWorld(1); }

  // The copy of the template, named as the game names it, not yet started.
  engine::Ref<engine::SceneObject> make(const std::string& path) {
    auto ob = engine::Templates::create(path);
    if (ob) removeCloneSuffix(ob.get());
    // An ASSERT would return without a value, which this function cannot do, so a bad path is
    // recorded here with its name and the function goes on.
    EXPECT_TRUE(ob) << path;
    return ob;
  }
};

TEST_F(SmallRecords, ASeatStartsFreeWhateverTheSceneStoredInIt) {
  auto seat = make("Chair");
  chair* c = seat->getComponent<chair>();
  ASSERT_TRUE(c);
  // Any number but -1 will do: if the first step left the field alone, 7 would still be there.
  c->reserveNo = 7;
  world->step();
  EXPECT_EQ(c->reserveNo, -1);
}

TEST_F(SmallRecords, ASandPileStartsUndug) {
  auto pile = make("gravel");
  suna* s = pile->getComponent<suna>();
  ASSERT_TRUE(s);
  // Both fields are dirtied before the first step, so the zero and the false below can only come
  // from the component's start.
  s->count = 3;
  s->flag = true;
  world->step();
  EXPECT_EQ(s->count, 0);
  EXPECT_FALSE(s->flag);
}

TEST_F(SmallRecords, AShopSpotListsEveryThingThatCanBeSold) {
  const buy* spot = make("item")->getComponent<buy>();
  ASSERT_TRUE(spot);
  // The size is asserted first because front() and back() on an empty vector are undefined.
  ASSERT_EQ(spot->foods.size(), 14u);
  EXPECT_EQ(spot->foods.front(), "Cola");
  EXPECT_EQ(spot->foods.back(), "medicine");
  // With 25 entries the last index is 24, so the fixed indices 1 and 20 below stay within the
  // list.
  ASSERT_EQ(spot->weapons.size(), 25u);
  EXPECT_EQ(spot->weapons[1], "chair");
  EXPECT_EQ(spot->weapons[20], "trashbox");
  EXPECT_EQ(spot->weapons.back(), "cart");
  EXPECT_EQ(spot->items, (std::vector<std::string>{"vaulting horse", "item"}));
}

TEST_F(SmallRecords, MedicinesAreNamedByNumberInEnglishOrJapanese) {
  struct Row {
    int no;
    const char *japanese, *english;
  };
  // Numbers 0 to 9 have names of their own; 10 and -1 stand just outside at either end and share
  // the fallback name.
  const Row rows[] = {{0, "毒薬", "Poison"},
                      {1, "蘇生薬", "Survive liquid"},
                      {2, "睡眠薬", "Sleeping liquid"},
                      {3, "ゾンビ薬", "Zombie liquid"},
                      {4, "利尿薬", "Diuretic"},
                      {5, "抗ゾンビ薬", "AntiZombie liquid"},
                      {6, "空腹薬", "Hungry"},
                      {7, "HP回復薬", "HP Recovery"},
                      {8, "冷凍薬", "Frozen"},
                      {9, "石化薬", "Petrified"},
                      {10, "不明の薬", "Unknown liquid"},
                      {-1, "不明の薬", "Unknown liquid"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.no);
    EXPECT_EQ(Medicine::nameOf(row.no, false), row.japanese);
    EXPECT_EQ(Medicine::nameOf(row.no, true), row.english);
  }
}

TEST_F(SmallRecords, ABottleIsNamedInTheLanguageOfItsMakingAndKeepsThatName) {
  // The language must be set before the step, since the bottle takes its name when it starts.
  Main::English = true;
  auto bottle = make("medicine");
  Medicine* m = bottle->getComponent<Medicine>();
  ASSERT_TRUE(m);
  m->no = 2;  // as the shop numbers a bought bottle
  m->empty = true;
  world->step();
  EXPECT_EQ(m->name, "Sleeping liquid");
  EXPECT_FALSE(m->empty);
  // Switching the language and stepping again shows that the name is not worked out anew each
  // frame.
  Main::English = false;
  world->step();
  EXPECT_EQ(m->name, "Sleeping liquid");
}

TEST_F(SmallRecords, ANewSyringeIsEmpty) {
  auto item = make("syringe");
  Syringe* s = item->getComponent<Syringe>();
  ASSERT_TRUE(s);
  s->empty = false;
  world->step();
  EXPECT_TRUE(s->empty);
}

TEST_F(SmallRecords, TheTrayAndItsPartsAndTheClothesTicketCarryTheirRecords) {
  const tray* t = make("fastFood/tray")->getComponent<tray>();
  ASSERT_TRUE(t);
  // One sum checks six fields at once: a single count above zero makes it differ from 0.
  EXPECT_EQ(t->steak + t->chease + t->fish + t->bun + t->bun2 + t->step, 0);
  EXPECT_FALSE(t->food);
  for (const char* part : {"bun", "bun2", "chopped_steak", "cheese", "fish"})
    EXPECT_TRUE(make(std::string("fastFood/") + part)->getComponent<fastFood>()) << part;
  EXPECT_FALSE(make("fish")->getComponent<fastFood>()) << "a fish to eat is no burger part";
  EXPECT_TRUE(make("ClothTicket")->getComponent<Ticket>());
}

TEST_F(SmallRecords, TheFlatsOfStudentsFourToSevenKnowTheirPlaces) {
  for (int n = 4; n <= 7; ++n) {
    SCOPED_TRACE(n);
    const OneRoom* room = OneRoom::of(n);
    ASSERT_TRUE(room);
    // The list holds pointers to the room's own references, so each has to be dereferenced twice
    // to reach the object.
    for (const auto* place : {&room->home, &room->chair, &room->bed, &room->toilet}) {
      ASSERT_TRUE(*place);
      // The parent must be this very room, so a place taken from a neighbouring flat fails.
      EXPECT_EQ((*place)->transform().parent(), &room->transform());
    }
  }
  // 3 and 8 lie just outside the range on either side, and there the lookup gives null.
  EXPECT_EQ(OneRoom::of(3), nullptr);
  EXPECT_EQ(OneRoom::of(8), nullptr);
}

TEST_F(SmallRecords, CafeSeatsAreOfTheirCafesKindAndTheShopsAreMarked) {
  int maid = 0, fastFoodCounter = 0;
  for (const auto& seat : world->scene.findAllWithTag("CafeChair")) {
    const chair* c = seat->getComponent<chair>();
    ASSERT_TRUE(c) << seat->name();
    // A seat hangs directly under its cafe, so the parent's name tells which type to expect: 1
    // under "FastFood", 0 under any other.
    const std::string cafe = seat->transform().parent()->object().name();
    EXPECT_EQ(c->type, cafe == "FastFood" ? 1 : 0) << cafe;
    (c->type == 1 ? fastFoodCounter : maid) += 1;
  }
  // The totals also catch a tag search that finds nothing, which would pass the loop without a
  // single check.
  EXPECT_EQ(maid, 6);
  EXPECT_EQ(fastFoodCounter, 4);
  for (const char* shop : {"/Town/FastFood", "/School/shop2"}) {
    ASSERT_TRUE(world->find(shop)) << shop;
    EXPECT_TRUE(world->find(shop)->getComponent<Store>()) << shop;
  }
}

}  // namespace
