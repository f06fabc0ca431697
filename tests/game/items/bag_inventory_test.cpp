// The player's bag: storing the hand item with a new one taken in, the rotation through the five
// slots, and what taking a weapon, dynamite or a syringe out brings with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/scene/scene.h"
#include "game/director/object_names.h"
#include "game/world/syringe.h"
#include "tests/game/person/person_world.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

// 15 frames at 1/30 s make 0.5 s. The storing test steps 14 of them to see the old item still in
// the hand and then one more to see the swap, so the number must match the wait exactly.
constexpr int kStoreFrames = 15;  // 0.5 s of 1/30 s frames

// Each world starts with the player carrying the bag as the second item on the torso. The tests
// fill slots and hand themselves and then drive the inventory calls on main.
class BagInventory : public test::PersonWorld {
 protected:
  void makeWorld() override {
    // A fatal assertion in the base only returns from the base's own function. Without this
    // wrapper the lines below would go on with a player that was not set up.
    ASSERT_NO_FATAL_FAILURE(PersonWorld::makeWorld());
    p = player();
    ASSERT_TRUE(p && p->anim && p->playerRightHand && p->playerTorso);
    bag = make("bag");
    p->holdItem2 = bag;
    p->itemEquipTorso(bag);
  }

  SceneObject* make(const std::string& name) {
    auto ob = engine::Templates::create(name);
    EXPECT_TRUE(ob) << name;
    // The tests compare names exactly, such as "Cake" against the name of the item in the hand, so
    // the copy's suffix has to go first.
    removeCloneSuffix(ob.get());
    return ob.get();
  }
  SceneObject* inHand(const std::string& name) {
    SceneObject* ob = make(name);
    // The hand item is set here and not left to the equip call, which does not set it for every
    // item: the cart, for one, leaves that to its caller.
    p->holdItem = ob;
    p->itemEquipRightHand(ob);
    return ob;
  }
  // An item already in the bag, as storing leaves it.
  SceneObject* stored(int slot, const std::string& name, float scale = 1.5f) {
    // Builds the end state by hand, without the wait that storing takes. The real scale goes into
    // inventoryOrgScale because the item itself is shrunk to zero and can no longer tell it. The
    // shrinking comes after the change of parent, which keeps the world scale and so may rewrite
    // the local one.
    SceneObject* ob = make(name);
    main->inventory[slot] = ob;
    main->inventoryOrgScale[slot] = Vec3(scale);
    ob->transform().setParent(&bag->transform(), true);
    ob->transform().setLocalScale(Vec3(0));
    return ob;
  }

  bool inTheHand(const SceneObject* ob) const { return ob->transform().isChildOf(p->playerRightHand->transform()); }
  bool hiddenInTheBag(const SceneObject* ob) const {
    return ob->transform().parent() == &bag->transform() && ob->transform().localScale() == Vec3(0);
  }
  // Raw pointers, with null for an empty slot, let one comparison check the whole bag, order and
  // gaps included.
  std::vector<SceneObject*> slots() const {
    std::vector<SceneObject*> s;
    for (const auto& slot : main->inventory) s.push_back(slot.get());
    return s;
  }

  Character* p = nullptr;
  SceneObject* bag = nullptr;
};

TEST_F(BagInventory, StoringHidesTheHandItemAndTakesTheNewOneHalfASecondLater) {
  SceneObject* first = stored(0, "Cola");
  SceneObject* held = inHand("Bat");
  // A scale unlike the 1.5 that stored() gives by default shows that slot 1 remembers this item's
  // own scale.
  held->transform().setLocalScale(Vec3(1.2f));
  SceneObject* picked = make("Knife");
  ASSERT_TRUE(main->canPickUpInventory());
  main->setInventory(held, picked);
  // Checked before any frame has run: the slot and its remembered scale are filled by the call
  // itself, and only the change in the hand waits.
  EXPECT_EQ(slots(), (std::vector<SceneObject*>{first, held, nullptr, nullptr, nullptr}));
  EXPECT_EQ(main->inventoryOrgScale[1], Vec3(1.2f));
  world->step(kStoreFrames - 1);
  // After 14 frames the animator may be in the state or still blending towards it, so either
  // counts.
  EXPECT_TRUE(p->anim->stateIs("Pickup") || p->anim->nextStateName() == "Pickup");
  EXPECT_EQ(p->holdItem.get(), held) << "still in the hand until the wait is over";
  EXPECT_TRUE(inTheHand(held));
  world->step();
  EXPECT_TRUE(hiddenInTheBag(held));
  EXPECT_EQ(p->holdItem.get(), picked);
  EXPECT_TRUE(inTheHand(picked));
}

TEST_F(BagInventory, AFullBagOrNoBagStoresNothing) {
  for (int i = 0; i < 5; ++i) stored(i, "Cola");
  const std::vector<SceneObject*> full = slots();
  SceneObject* held = inHand("Bat");
  EXPECT_FALSE(main->canPickUpInventory());
  main->setInventory(held, make("Knife"));
  world->step(kStoreFrames);
  EXPECT_EQ(slots(), full);
  EXPECT_EQ(p->holdItem.get(), held);

  // The bag in the hand instead of on the torso keeps nothing and rotates nothing.
  main->inventory[4] = {};
  // Slot 4 has just been emptied, so there is room again and the refusals below can only come from
  // the missing bag on the torso.
  p->holdItem2 = {};
  EXPECT_FALSE(main->canPickUpInventory());
  main->setInventory(held, make("Knife"));
  main->rotateInventory();
  world->step(kStoreFrames);
  EXPECT_EQ(p->holdItem.get(), held);
  EXPECT_FALSE(main->inventory[4]);
  // Slots 0 to 3 still hold their items, and the check for an empty inventory looks at them even
  // when no bag is worn.
  EXPECT_FALSE(main->emptyInventory()) << "the slots are still reported";
}

TEST_F(BagInventory, RotatingTakesTheLowestSlotAndPutsTheHandItemLast) {
  using Slots = std::vector<const char*>;  // item names, "" for empty
  // In the first row Cake leaves slot 0 for the hand, Milk moves from 1 to 0, and Bat goes to slot
  // 4 although slot 1 is free. In the second row slot 0 is empty, so Cake comes out of slot 1.
  // With nothing stored the hand keeps what it has.
  const struct {
    const char* why;
    Slots before;
    const char* held;  // "" for an empty hand
    const char* taken;
    Slots after;
  } table[] = {
      {"two stored", {"Cake", "Milk", "", "", ""}, "Bat", "Cake", {"Milk", "", "", "", "Bat"}},
      {"gap before the first", {"", "Cake", "", "", ""}, "", "Cake", {"", "", "", "", ""}},
      {"full bag",
       {"Cake", "Milk", "Donuts", "Waffle", "HamEgg"},
       "Bat",
       "Cake",
       {"Milk", "Donuts", "Waffle", "HamEgg", "Bat"}},
      {"full bag, empty hand",
       {"Cake", "Milk", "Donuts", "Waffle", "HamEgg"},
       "",
       "Cake",
       {"Milk", "Donuts", "Waffle", "HamEgg", ""}},
      {"empty bag", {"", "", "", "", ""}, "Bat", "Bat", {"", "", "", "", ""}},
  };

  for (const auto& row : table) {
    SCOPED_TRACE(row.why);
    freshWorld();
    for (int i = 0; i < 5; ++i)
      if (*row.before[i]) stored(i, row.before[i], 1.0f + 0.1f * static_cast<float>(i));
    if (*row.held) inHand(row.held)->transform().setLocalScale(Vec3(0.7f));
    main->rotateInventory();
    ASSERT_TRUE(p->holdItem);
    EXPECT_EQ(p->holdItem->name(), row.taken);
    EXPECT_TRUE(inTheHand(p->holdItem.get()));
    EXPECT_NE(p->holdItem->transform().localScale(), Vec3(0));
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      const auto& slot = main->inventory[i];
      EXPECT_EQ(slot ? slot->name() : "", row.after[i]);
      if (slot) {
        EXPECT_TRUE(hiddenInTheBag(slot.get()));
      }
    }
    // Only rows that really put something away have a scale to check: the empty bag row holds Bat,
    // but its slot 4 stays empty.
    if (*row.held && *row.after[4]) {
      EXPECT_EQ(main->inventoryOrgScale[4], Vec3(0.7f));
    }
  }
}

TEST_F(BagInventory, RotationRestoresTheScaleAndShiftsTheRemembered) {
  SceneObject* a = stored(0, "Cake", 1.3f);
  stored(1, "Milk", 0.6f);
  main->rotateInventory();
  EXPECT_EQ(p->holdItem.get(), a);
  EXPECT_EQ(a->transform().localScale(), Vec3(1.3f));
  // Milk moved from slot 1 to slot 0, and its 0.6 has to move along, or it would later come out at
  // another item's size.
  EXPECT_EQ(main->inventoryOrgScale[0], Vec3(0.6f));
}

TEST_F(BagInventory, AGunOutOfTheBagAimsAndPutsTheUmbrellaAway) {
  const struct {
    const char* item;
    bool aims;
  } table[] = {{"Pistol", true}, {"Bat", false}};
  for (const auto& row : table) {
    SCOPED_TRACE(row.item);
    freshWorld();
    // A Ref and not a raw pointer, because it turns empty once the object is destroyed. The player
    // lets go of the umbrella at once, while the object itself is only expected to be gone after a
    // step.
    const engine::Ref<SceneObject> umbrella = make("Umbrella");
    p->kasa = umbrella;
    stored(0, row.item);
    main->rotateInventory();
    EXPECT_FALSE(p->kasa);
    world->step();
    EXPECT_FALSE(umbrella);
    EXPECT_EQ(main->isGunUse, row.aims);
    EXPECT_EQ(p->anim->getBool("AimP"), row.aims);
  }
}

TEST_F(BagInventory, PuttingAwayAnAimedGunEndsTheAim) {
  inHand("Pistol");
  p->AimWeaponOn();
  // Cola is not aimed, so nothing coming out of the bag can set the aim again and hide a flag left
  // over from the pistol.
  stored(0, "Cola");
  main->rotateInventory();
  EXPECT_FALSE(main->isGunUse);
  EXPECT_FALSE(p->anim->getBool("AimP"));
}

TEST_F(BagInventory, DynamiteAndSyringesTakenIntoTheHand) {
  stored(0, "Dynamite");
  main->rotateInventory();
  EXPECT_TRUE(main->useDynamite);

  freshWorld();
  SceneObject* stick = make("Dynamite");
  main->dynamites.resize(5);
  // Index 3, not 0, shows that the state is set for the stick actually picked up. No frame is
  // stepped, so the flags must be set when the call is made and not after the wait.
  main->dynamites[3] = stick;
  main->setInventory(inHand("Bat"), stick);
  EXPECT_TRUE(main->useDynamite);
  EXPECT_TRUE(main->dynamiteState[3]);
  EXPECT_FALSE(main->dynamiteState[0]);

  freshWorld();
  SceneObject* syringe = stored(0, "syringe");
  main->rotateInventory();
  EXPECT_EQ(p->syr.get(), syringe->getComponent<Syringe>());
}

}  // namespace
