// The town houses: the player stepping in through the door gets the house's interior, and the first
// visit alone scatters its loot; the interior stays while any of the player's colliders is inside.
#include "game/world/house.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "tests/game/world/effects_world.h"

namespace {

using engine::Vec3;

// Two routes reach the trigger handlers: walk() moves a person and lets the physics report the
// overlap, while some tests call onTriggerEnter and onTriggerExit directly to control which
// collider goes when. Either way the outcome is read from main->inRoom, main->targetRoom and the
// names of the objects in the scene.
class Houses : public test::EffectsWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(test::EffectsWorld::makeWorld());
    for (int i = 13; i <= 38; ++i) lootNames.insert(main->gameItems.at(i));
    lootNames.erase("");
    // Indices 13 to 38 inclusive are 26 entries and a set folds duplicates, so this also proves
    // the names distinct; two entries sharing one would leave 25.
    ASSERT_EQ(lootNames.size(), 26u) << "every entry a house draws from names an item";
  }

  // Gives null when no tagged object carries that number, so the tests assert the result before
  // using it.
  static house* houseNo(int n) {
    for (const auto& o : engine::findAllWithTag("House"))
      if (auto* h = o->getComponent<house>(); h && h->no == n) return h;
    return nullptr;
  }
  static engine::SceneObject* doorOf(house& h) { return &h.object().transform().parent()->find("0door")->object(); }

  // Where the door takes a person: 2 m through it (in) or 2 m back out of it, and half a metre right.
  void walk(int person, house& h, bool in) {
    const engine::Transform& door = doorOf(h)->transform();
    const Vec3 at = door.position() + door.forward() * (in ? 2.0f : -2.0f) + door.right() * 0.5f;
    Main::ch[person]->transform().setPosition(Vec3(at.x, 0, at.z));
    world->step(3);
  }
  // Counts by name across the whole scene, including items that were lying there before, so the
  // tests compare against a count taken before the visit.
  int lootCount() const {
    int n = 0;
    for (const auto& o : world->scene.objects()) n += o->activeInHierarchy() && lootNames.count(o->name()) ? 1 : 0;
    return n;
  }
  int rooms() const { return countNamed("room") + countNamed("room2"); }
  std::vector<engine::Collider*> playerColliders() const {
    return Main::ch[people::player]->getComponentsInChildren<engine::Collider>();
  }

  std::set<std::string> lootNames;
};

TEST_F(Houses, TheFirstVisitMakesTheRoomAndExactlyTwoItemsAndALaterVisitOnlyTheRoom) {
  house* h = houseNo(0);
  ASSERT_TRUE(h);
  const int before = lootCount();
  walk(people::player, *h, true);
  ASSERT_TRUE(main->inRoom);
  ASSERT_TRUE(main->targetRoom);
  EXPECT_EQ(main->targetRoom->name(), "room");
  EXPECT_EQ(main->targetRoom->transform().parent(), h->object().transform().parent());
  EXPECT_EQ(main->targetRoom->transform().localPosition(), Vec3(0));
  EXPECT_EQ(lootCount(), before + 2) << "two items whether the coin came or not";
  EXPECT_FALSE(h->first);

  // Going out removes the room but does not set first again, which is why the next entry brings a
  // room and no loot.
  walk(people::player, *h, false);
  EXPECT_FALSE(main->inRoom);
  EXPECT_FALSE(main->targetRoom);
  EXPECT_EQ(rooms(), 0);

  walk(people::player, *h, true);
  EXPECT_TRUE(main->inRoom);
  EXPECT_EQ(rooms(), 1);
  EXPECT_EQ(lootCount(), before + 2) << "the loot comes once per house";
}

TEST_F(Houses, AnOddHouseGetsTheSecondRoomAndAComputerPersonGetsNothing) {
  house* odd = houseNo(1);
  ASSERT_TRUE(odd);
  // Person 0 is not the player, so the trigger must ignore them and leave first set for the
  // player's later visit.
  walk(0, *odd, true);
  EXPECT_FALSE(main->inRoom);
  EXPECT_EQ(rooms(), 0);
  EXPECT_TRUE(odd->first);

  walk(people::player, *odd, true);
  ASSERT_TRUE(main->targetRoom);
  EXPECT_EQ(main->targetRoom->name(), "room2");
}

TEST_F(Houses, TheInteriorStaysWhileAnyOfThePlayersCollidersIsInside) {
  house* h = houseNo(2);
  ASSERT_TRUE(h);
  const auto colliders = playerColliders();
  ASSERT_GE(colliders.size(), 2u) << "the player's body meets the trigger with several colliders";
  for (auto* c : colliders) h->onTriggerEnter(*c);
  EXPECT_EQ(rooms(), 1) << "made on the first one's entry only";
  const engine::Ref<engine::SceneObject> room = main->targetRoom;
  // Stops one short: with three colliders, 0 and 1 leave here and 2 stays to hold the room.
  for (size_t i = 0; i + 1 < colliders.size(); ++i) h->onTriggerExit(*colliders[i]);
  world->step();
  EXPECT_TRUE(main->inRoom);
  EXPECT_TRUE(room);
  h->onTriggerExit(*colliders.back());
  world->step();
  EXPECT_FALSE(main->inRoom);
  EXPECT_FALSE(room);
}

TEST_F(Houses, ASecondHouseMakesNothingWhileInsideAndLeavingEitherEndsTheVisit) {
  house* a = houseNo(3);
  house* b = houseNo(4);
  ASSERT_TRUE(a && b);
  engine::Collider& body = *playerColliders().front();
  a->onTriggerEnter(body);
  const engine::Ref<engine::SceneObject> room = main->targetRoom;
  b->onTriggerEnter(body);
  EXPECT_EQ(main->targetRoom, room);
  EXPECT_EQ(rooms(), 1);
  EXPECT_TRUE(b->first) << "no loot from a house whose room was never made";
  // House b made no room, yet its exit ends the visit a started; a's own exit afterwards finds
  // nothing left to end.
  b->onTriggerExit(body);
  world->step();
  EXPECT_FALSE(main->inRoom);
  EXPECT_FALSE(room);
  a->onTriggerExit(body);
  EXPECT_FALSE(main->inRoom);
}

TEST_F(Houses, AMissingItemEntryIsLoggedOnceAndSkipped) {
  // Leaves indices 0 to 12, cutting off the whole loot range; lootNames was filled earlier in
  // makeWorld, so lootCount still knows the names.
  main->gameItems.resize(13);
  house* h = houseNo(5);
  ASSERT_TRUE(h);
  const int before = lootCount();
  walk(people::player, *h, true);
  EXPECT_TRUE(main->targetRoom);
  EXPECT_EQ(lootCount(), before);
  int lines = 0;
  for (const auto& e : engine::log::entries()) lines += e.text.find("house: no item") != std::string::npos;
  EXPECT_GE(lines, 1);
  // Two draws can miss on the same entry, giving one line, or on two different entries, giving
  // two.
  EXPECT_LE(lines, 2);
}

}  // namespace
