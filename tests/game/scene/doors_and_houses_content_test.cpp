// The scene parts the doors, the houses and the incinerator look up: the school's automatic doors with
// their leaves, every numbered house with its door and its trigger, the interiors and the furnace.
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/scene.h"
#include "game/world/door_open.h"
#include "game/world/house.h"
#include "game/world/incinerator.h"
#include "tests/game/person/person_world.h"

namespace {

using engine::Vec3;

// Checks that the doors, houses, interiors and furnace in a populated world have the components
// and child parts their behaviours hold on to. The doors are also tried out: the player is put in
// the entrance doorway and the world is stepped until the leaves should have parted. The houses
// are found by tag, and their numbers are gathered to show that the range has no gap.
class DoorsAndHousesContent : public test::PersonWorld {};

TEST_F(DoorsAndHousesContent, TheSchoolsDoorsHaveTheirLeavesAndOpenForSomeoneInTheDoorway) {
  auto* sliding = world->find("/School/EntranceDoor")->getComponent<DoorOpen>();
  auto* single = world->find("/School/NurseDoor")->getComponent<DoorOpen2>();
  auto* pair = world->find("/School/LockerHallDoor")->getComponent<DoorOpen3>();
  ASSERT_TRUE(sliding && single && pair);
  ASSERT_TRUE(sliding->doorL && sliding->doorR && single->door && pair->doorL && pair->doorR);

  Character* p = player();
  ASSERT_TRUE(p);
  // Multiplying by (1, 0, 1) keeps x and z and sets the height to 0, so a door at (5, 1.2, 7) puts
  // the player on the ground at (5, 0, 7).
  Main::ch[people::player]->transform().setPosition(sliding->object().transform().position() * Vec3(1, 0, 1));
  // The leaves need a number of steps to slide; checked right after the move they would still be
  // closed.
  world->step(45);
  // The leaves part in the door's own space, the right one towards negative x and the left one
  // towards positive x, so the door's place and turn in the world do not matter.
  EXPECT_LE(sliding->doorR->transform().localPosition().x, -0.8f);
  EXPECT_GE(sliding->doorL->transform().localPosition().x, 0.8f);
}

TEST_F(DoorsAndHousesContent, EveryHouseHasItsDoorAndATriggerAndTheInteriorsExist) {
  std::set<int> numbers;
  for (const auto& o : engine::findAllWithTag("House")) {
    SCOPED_TRACE(o->name());
    auto* h = o->getComponent<house>();
    ASSERT_TRUE(h);
    numbers.insert(h->no);
    auto* trigger = o->getComponent<engine::Collider>();
    ASSERT_TRUE(trigger);
    EXPECT_TRUE(trigger->isTrigger());
    ASSERT_TRUE(o->transform().parent());
    // The door hangs under the house object's parent, not under the tagged object itself.
    EXPECT_TRUE(o->transform().parent()->find("0door"));
  }
  // The set folds repeated numbers, so 24 different whole numbers with 0 as the lowest and 23 as
  // the highest must be every number from 0 to 23.
  EXPECT_EQ(numbers.size(), 24u);
  EXPECT_EQ(*numbers.begin(), 0);
  EXPECT_EQ(*numbers.rbegin(), 23);
  for (const char* path : {"room", "room2"}) {
    SCOPED_TRACE(path);
    auto room = engine::Templates::create(path);
    ASSERT_TRUE(room);
    // A fresh copy keeps the suffix that templates add to its name.
    EXPECT_EQ(room->name(), std::string(path) + "(Clone)");
  }
}

TEST_F(DoorsAndHousesContent, TheFurnaceIsTheDirectorsIncineratorWithItsParts) {
  auto* furnace = world->find("/Incinerator")->getComponent<incinerator>();
  ASSERT_TRUE(furnace);
  EXPECT_EQ(main->incinerator.get(), furnace);
  EXPECT_TRUE(furnace->doorL && furnace->doorR && furnace->central);
  ASSERT_TRUE(furnace->p1 && furnace->p2);
  // Fails if either of the two emitters is running.
  EXPECT_FALSE(furnace->p1->emitting() || furnace->p2->emitting()) << "cold until lit";
}

}  // namespace
