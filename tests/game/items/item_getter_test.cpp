/*
 * Checks the sensor that tells the player what is within reach, mostly by calling its trigger
 * callbacks directly, without waiting for physics. Staying in contact counts down a timer shared
 * by all contacts; the contact on which it runs out is examined, and the result is written to the
 * player's Character as a code, an object and any matching part. Leaving clears some of those
 * fields at once, depending on names and on the code on offer. A code of -1 means nothing to pick
 * up, since 0 is a real item. Only the last test lets the physics step raise the callbacks itself.
 */
#include "game/items/item_getter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/director/object_names.h"
#include "game/world/animal.h"
#include "game/world/buy.h"
#include "game/world/chair.h"
#include "game/world/medicine.h"
#include "game/world/suna.h"
#include "tests/game/person/person_world.h"

namespace {

// Holds the player, where results appear, and the sensor, which the tests call by hand.
class ItemGetterTest : public test::PersonWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PersonWorld::makeWorld());
    p = player();
    ASSERT_TRUE(p);
    // The sensor sits on a named object below the player's, so it is searched for in depth.
    engine::SceneObject* holder = engine::findDeepByName(&object(people::player), "itemGetter");
    ASSERT_TRUE(holder);
    sensor = holder->getComponent<itemGetter>();
    ASSERT_TRUE(sensor);
  }

  // A copy of the item's template, named as the game names it, away from the player.
  engine::SceneObject* make(const std::string& path, const std::string& tag = "") {
    auto ob = engine::Templates::create(path, engine::Vec3(0, -50, 0));
    EXPECT_TRUE(ob) << path;
    // The expectation above does not stop the test, so a missing template has to return here
    // before the handle is used.
    if (!ob) return nullptr;
    // The sensor goes by object name, so the suffix a copy gets would keep it from being
    // recognised.
    removeCloneSuffix(ob.get());
    // Set in every case, so the default clears whatever tag the template came with.
    ob->setTag(tag);
    return ob.get();
  }
  // For things made up in the test itself. The collider is needed because colliderOf() uses it
  // without a check.
  engine::SceneObject* plain(const std::string& name) {
    auto ob = world->scene.create(name);
    ob->addComponent<engine::BoxCollider>();
    return ob.get();
  }
  static engine::Collider& colliderOf(engine::SceneObject* ob) { return *ob->getComponent<engine::Collider>(); }

  // Stays with the object until the shared countdown runs out once.
  void examine(engine::SceneObject* ob) {
    // Eleven calls cover both possible lengths. When ten are enough, the eleventh already counts
    // towards the next examination.
    for (int i = 0; i < kCallsPerPeriod; ++i) sensor->onTriggerStay(colliderOf(ob));
  }
  // Leaving takes effect on a single call, with no countdown.
  void leave(engine::SceneObject* ob) { sensor->onTriggerExit(colliderOf(ob)); }

  // The countdown runs out on the tenth step of 0.02 s, or on the eleventh when the float sum falls short.
  static constexpr int kCallsPerPeriod = 11;

  Character* p = nullptr;
  itemGetter* sensor = nullptr;
};

TEST_F(ItemGetterTest, OffersEachKindOfThingWithItsCode) {
  struct Row {
    const char* path;
    const char* tag;
    int code;
    bool asTrigger;  // recorded as the zone or animal the player is at
  };
  // The same template can give another result by its tag: fish has code 10, but 233 as a Toy,
  // while Sword and Cola tagged Toy are passed over.
  const Row table[] = {
      {"Cola", "", 0, false},
      {"foods/fish", "", 10, false},
      {"foods/fish", "Toy", 233, false},
      {"Beer", "", 55, false},
      {"Sword", "", 100, false},
      {"Sword", "Toy", -1, false},
      {"Cola", "Toy", -1, false},
      {"ArmyHat", "", 141, false},
      {"Dynamite", "", 171, false},
      {"vaulting horse", "", 200, false},
      {"kanran", "", 250, false},
      {"ClothTicket", "", 247, false},
      {"gravel", "", -1, true},
      {"basement2", "", -1, true},
      {"trashbox2", "", -1, true},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(std::string(row.path) + " " + row.tag);
    p->pickupItem = 77;  // not a code: shows whether the examination wrote it
    engine::SceneObject* ob = make(row.path, row.tag);
    ASSERT_TRUE(ob);
    examine(ob);
    // An ignored thing must leave the 77 standing, whereas a zone writes -1 over it.
    const bool ignored = row.code == -1 && !row.asTrigger;
    EXPECT_EQ(p->pickupItem, ignored ? 77 : row.code);
    // The object fields still hold the previous row's values here, so they say nothing about an
    // ignored thing.
    if (ignored) continue;
    // An offer fills one of the two object fields and empties the other, so item and zone are
    // never set together.
    EXPECT_EQ(p->pickupItemObj.get(), row.asTrigger ? nullptr : ob);
    EXPECT_EQ(p->triggerItemObj.get(), row.asTrigger ? ob : nullptr);
    EXPECT_FALSE(p->pickupBuy);
  }
}

TEST_F(ItemGetterTest, ShopItemsChairsPilesAndAnimalsBringTheirParts) {
  engine::SceneObject* shop = make("item");
  examine(shop);
  EXPECT_EQ(p->pickupItem, 200);
  EXPECT_EQ(p->pickupItemObj.get(), shop);
  EXPECT_EQ(p->pickupBuy.get(), shop->getComponent<buy>());

  engine::SceneObject* seat = make("Chair");
  examine(seat);
  EXPECT_EQ(p->pickupItem, 202);
  // Examining the chair drops the shop part left by the item before it.
  EXPECT_FALSE(p->pickupBuy);
  EXPECT_EQ(p->pickupChair.get(), seat->getComponent<chair>());

  engine::SceneObject* pile = make("gravel");
  examine(pile);
  EXPECT_EQ(p->pickupItem, -1);
  EXPECT_FALSE(p->pickupItemObj);
  EXPECT_EQ(p->sunaObj.get(), pile->getComponent<suna>());
  // The chair found earlier survives a pile, although the offered object itself was cleared.
  EXPECT_EQ(p->pickupChair.get(), seat->getComponent<chair>());

  engine::SceneObject* pet = plain("animal");
  pet->addComponent<animal>();
  examine(pet);
  EXPECT_EQ(p->triggerItemObj.get(), pet);
  EXPECT_EQ(p->animal.get(), pet->getComponent<animal>());
  EXPECT_EQ(p->pickupItem, -1);
}

TEST_F(ItemGetterTest, WhatThePlayerCarriesOrWearsIsNeverOffered) {
  engine::SceneObject* held = make("Knife");
  engine::SceneObject* torso = make("bag");
  engine::SceneObject* stowed = make("Cola");
  engine::SceneObject* worn = make("ArmyHat");
  engine::SceneObject* tray = make("tray");
  engine::SceneObject* onTheTray = make("bun");  // a layer of the burger built on the tray in the hand
  p->holdItem = held;
  p->holdItem2 = torso;
  main->inventory.at(3) = stowed;
  worn->transform().setParent(&p->playerHead->transform());
  tray->transform().setParent(&p->playerRightHand->transform());
  // The bun is two levels below the hand, so looking at the direct parent alone would not find it
  // carried.
  onTheTray->transform().setParent(&tray->transform());
  for (engine::SceneObject* ob : {held, torso, stowed, worn, onTheTray}) {
    SCOPED_TRACE(ob->name());
    examine(ob);
    EXPECT_EQ(p->pickupItem, -1);
    EXPECT_FALSE(p->pickupItemObj);
  }
  // Someone else's food is offered like any other.
  Character* other = Main::personAt(0);
  ASSERT_TRUE(other && other->playerRightHand);
  // Only the player's own body and belongings hold things back; the Cake in another person's hand
  // comes up with its code, 2.
  engine::SceneObject* theirs = make("Cake");
  theirs->transform().setParent(&other->playerRightHand->transform());
  examine(theirs);
  EXPECT_EQ(p->pickupItem, 2);
}

TEST_F(ItemGetterTest, OneExaminationPerPeriodWhateverTheNumberOfContacts) {
  // Four things touch the sensor at once; each step all four stay. Only the contact whose call runs
  // the shared countdown out is looked at, so offers change once every fixed number of calls.
  std::vector<engine::SceneObject*> things = {make("Cola"), make("Cake"), make("Milk"), make("Donuts")};
  std::vector<int> changedAt;
  engine::SceneObject* last = nullptr;
  for (int call = 0; call < 200; ++call) {
    // The four things take turns. A period of ten moves the turn on by two and one of eleven by
    // three, so successive examinations never hit the same thing and each one shows as a change.
    sensor->onTriggerStay(colliderOf(things[call % things.size()]));
    if (p->pickupItemObj.get() != last) {
      last = p->pickupItemObj.get();
      changedAt.push_back(call);
    }
  }
  ASSERT_GE(changedAt.size(), 10u);
  const int period = changedAt[1] - changedAt[0];
  EXPECT_TRUE(period == 10 || period == 11) << period;
  // Counting from 0, the first examination falls on call 9 or 10.
  EXPECT_LE(changedAt[0], 10);
  // Equal gaps show that the four contacts share one timer; with a timer each, changes would come
  // in bunches.
  for (size_t i = 1; i < changedAt.size(); ++i) EXPECT_EQ(changedAt[i] - changedAt[i - 1], period);
}

TEST_F(ItemGetterTest, NoPlayerNoExamination) {
  engine::SceneObject* cola = make("Cola");
  // The player's slot is emptied for 33 calls, enough for at least three periods, and then put
  // back.
  Main::chcc[people::player] = nullptr;
  for (int i = 0; i < 3 * kCallsPerPeriod; ++i) sensor->onTriggerStay(colliderOf(cola));
  Main::chcc[people::player] = p;
  EXPECT_EQ(p->pickupItem, -1);
  EXPECT_FALSE(p->pickupItemObj);
}

TEST_F(ItemGetterTest, FirstMedicineAndFirstPileStayUntilTheOfferIsCleared) {
  engine::SceneObject* first = make("medicine");
  engine::SceneObject* second = make("medicine");
  examine(first);
  examine(second);
  EXPECT_EQ(p->pickupItem, 13);
  EXPECT_EQ(p->pickupItemObj.get(), second);
  // Code and object move on to the second medicine, but the part stays with the first one found.
  EXPECT_EQ(p->pickupMed.get(), first->getComponent<Medicine>());

  engine::SceneObject* pileA = make("gravel");
  engine::SceneObject* pileB = make("gravel");
  examine(pileA);
  examine(pileB);
  EXPECT_EQ(p->triggerItemObj.get(), pileB);
  EXPECT_EQ(p->sunaObj.get(), pileA->getComponent<suna>());
  leave(pileB);
  // Leaving either pile clears the part, even though it belonged to the other one; only then can
  // the next pile take its place.
  EXPECT_FALSE(p->sunaObj);
  examine(pileB);
  EXPECT_EQ(p->sunaObj.get(), pileB->getComponent<suna>());
}

TEST_F(ItemGetterTest, LeavingClearsWhatItsNameAndTheOfferedCodeSay) {
  struct Row {
    const char* offered;  // examined first
    const char* leaving;
    bool offerCleared, chairAndPileCleared, animalCleared;
  };
  // A Cola leaving clears only an offer of the same name, and keeps chair and pile. Sword and
  // kanran clear those two as well. A pile, a shop item or an animal ends the offer whatever it
  // was, but a Chair leaving changes nothing.
  const Row table[] = {
      {"Cola", "Cola", true, false, false},    {"Cola", "Cake", false, false, false},
      {"Cola", "Sword", false, false, false},  {"Sword", "Sword", true, true, false},
      {"Sword", "Knife", false, false, false}, {"kanran", "kanran", true, true, false},
      {"Cola", "gravel", true, true, false},   {"Cola", "item", true, false, false},
      {"Cola", "animal", true, false, true},   {"Sword", "Chair", false, false, false},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(std::string(row.offered) + " then " + row.leaving);
    engine::SceneObject* seat = make("Chair");
    engine::SceneObject* pile = make("gravel");
    engine::SceneObject* pet = plain("animal");
    pet->addComponent<animal>();
    // Filled in by hand, so that every row starts with all three parts present and a cleared one
    // can be told from one never set.
    p->pickupChair = seat->getComponent<chair>();
    p->sunaObj = pile->getComponent<suna>();
    p->animal = pet->getComponent<animal>();
    engine::SceneObject* offered = make(row.offered);
    examine(offered);
    ASSERT_EQ(p->pickupItemObj.get(), offered);
    // This is a second object even where the names are equal, so the offer ends by name and not by
    // identity.
    engine::SceneObject* leaving = std::string(row.leaving) == "animal" ? pet : make(row.leaving);
    leave(leaving);
    EXPECT_EQ(p->pickupItem == -1, row.offerCleared);
    EXPECT_EQ(!p->pickupItemObj, row.offerCleared);
    EXPECT_EQ(!p->pickupChair, row.chairAndPileCleared);
    EXPECT_EQ(!p->sunaObj, row.chairAndPileCleared);
    EXPECT_EQ(!p->animal, row.animalCleared);
    // Emptied by hand because several rows leave the offer standing.
    p->pickupItem = -1;
    p->pickupItemObj = nullptr;
  }
}

TEST_F(ItemGetterTest, TheSensorOnThePlayerOffersWhatComesIntoReach) {
  auto cola = engine::Templates::create("Cola");
  ASSERT_TRUE(cola);
  removeCloneSuffix(cola.get());
  // Kinematic, so gravity does not pull it out of reach during the steps.
  cola->getComponent<engine::RigidBody>()->setKinematic(true);
  const engine::Vec3 feet = object(people::player).transform().position();
  cola->transform().setPosition(feet + object(people::player).transform().forward() * 0.5f + engine::Vec3(0, 0.5f, 0));
  // Twenty steps leave room for the ten or eleven stay calls one examination needs.
  world->step(20);
  EXPECT_EQ(p->pickupItem, 0);
  EXPECT_EQ(p->pickupItemObj.get(), cola.get());
  cola->transform().setPosition(feet + engine::Vec3(0, 0, 30));
  // A few steps are enough here, as leaving does not wait for the countdown.
  world->step(3);
  EXPECT_EQ(p->pickupItem, -1);
  EXPECT_FALSE(p->pickupItemObj);
}

}  // namespace
