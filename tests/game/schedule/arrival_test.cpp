// The morning: the shoe lockers, and the walk to the own seat.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "tests/game/schedule/routine_world.h"

namespace {

using test::RoutineWorld;
using Arrival = RoutineWorld;
using st = Character::st;

// The path has to name an object in the scene, because the result of the lookup is dereferenced at
// once. The position is relative to the parent, so a shut locker door reads as zero.
engine::Vec3 localPosition(const char* path) { return engine::find(path)->transform().localPosition(); }

TEST_F(Arrival, AStudentTakesItsBagBackFromThePlayerAndChangesShoesAtItsClassDoor) {
  Character* player = person(people::player);
  Character* student = person(5);  // class 1, door 6
  auto bag = world->scene.create("bag");
  made.push_back(bag);
  // These three writes put the student's own bag in the player's hand under item number 14. The
  // checks after the dispatch follow both the object and the number into the student's holdItem2
  // and isItemHave2.
  student->myBag = bag;
  player->holdItem = bag;
  player->isItemHave = 14;

  dispatch(student, st::gotoGate);
  EXPECT_FALSE(player->holdItem);
  EXPECT_EQ(player->isItemHave, -1);
  EXPECT_EQ(student->holdItem2, bag);
  EXPECT_EQ(student->isItemHave2, 14);
  const char* door = "/SCHOOL_ALL/SCHOOL_EQUIP/shoesLocker (0)/door6";
  // Half a metre in front of the door along its forward axis, then dropped to floor height. The
  // distance below is measured in three dimensions, so the door's own height would otherwise count
  // against the 0.3 m.
  engine::Vec3 expected = engine::find(door)->transform().position() + engine::find(door)->transform().forward() * 0.5f;
  expected.y = 0;
  EXPECT_LT(glm::distance(student->goalPos, expected), 0.3f);  // the walk snaps its target to the mesh

  arrive(student);
  // The routine notices the arrival in this frame and moves the door from its resting place; it is
  // back at zero once the shoes are changed.
  world->step();
  EXPECT_LT(glm::distance(localPosition(door), engine::Vec3(0.203f, 0, 0.196f)), 1e-4f);
  seconds(10);
  EXPECT_EQ(student->shoes, 0) << "the change takes 10.5 s";
  seconds(1);
  EXPECT_EQ(student->shoes, 1);
  EXPECT_EQ(localPosition(door), engine::Vec3(0));
  EXPECT_EQ(student->state, st::gotoSchool);
}

TEST_F(Arrival, WhoNeedsNoChangeGoesStraightToItsSeat) {
  struct Case {
    const char* what;
    int no, type, shoes;
  };
  const Case cases[] = {
      {"student already in indoor shoes", 5, kind::student, 1},
      {"clerk", 54, kind::clerk, 0},
      {"townsperson", 60, kind::crowd, 0},
  };
  // Shoes must come out as they went in, so the clerk and the townsperson keep 0 and still pass
  // the lockers. Only the next state depends on the kind here.
  for (const Case& k : cases) {
    freshWorld();
    Character* c = person(k.no, k.type);
    c->shoes = k.shoes;
    dispatch(c, st::gotoGate);
    world->step();
    EXPECT_EQ(c->shoes, k.shoes) << k.what;
    EXPECT_EQ(c->state, k.type == kind::crowd ? st::freetime : st::gotoSchool) << k.what;
  }
}

TEST_F(Arrival, AMissingShoeDoorIsLoggedOnceAndSkipsTheChange) {
  // Fetched while the door is still active, so that the pointer is at hand to switch it on again
  // later.
  engine::SceneObject* door = world->find("/SCHOOL_ALL/SCHOOL_EQUIP/shoesLocker (0)/door6");
  door->setActive(false);
  Character* student = person(5);
  dispatch(student, st::gotoGate);
  dispatch(student, st::gotoGate);
  // Switched on again before any check, so a failing expectation cannot leave the door inactive.
  door->setActive(true);
  EXPECT_EQ(student->state, st::gotoSchool);
  EXPECT_EQ(student->shoes, 0);
  int lines = 0;
  // Each entry containing the text adds 1, so the two dispatches above must leave a single line
  // between them.
  for (const auto& line : engine::log::entries()) lines += line.text.find("#5ob is null") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(Arrival, AtItsSeatAStudentParksItsBagGreetsSitsAndGoesToFreeTime) {
  Character* student = person(5);
  Character* friendNear = person(6, kind::student, scene::kGate + engine::Vec3(3.5f, 0, 0.5f));
  friendNear->state = st::freetime;
  giveSeat(student);
  auto bag = world->scene.create("bag");
  made.push_back(bag);
  student->holdItem2 = bag;
  student->isItemHave2 = 14;

  dispatch(student, st::gotoSchool);
  EXPECT_EQ(student->goal, Main::studentChair[5]);
  arrive(student);
  world->step();
  // The bag changes its parent to the desk, so its position is checked in the desk's space and the
  // hand must be empty afterwards.
  EXPECT_EQ(bag->transform().parent(), &student->myDesk->transform());
  EXPECT_LT(glm::distance(bag->transform().localPosition(), engine::Vec3(0.39f, 0.055f, 0.0018f)), 1e-4f);
  EXPECT_FALSE(student->holdItem2);
  EXPECT_EQ(balloon(student), "早上好");

  // At 3.2 s the student is seated but its state has not changed yet. The further 6 s outlast the
  // longest sitting time of 6 s, whichever length was drawn.
  seconds(3.2f);
  EXPECT_TRUE(student->isSitdown);
  EXPECT_EQ(student->state, st::gotoSchool);
  seconds(6);  // 3 to 6 s seated, and an empty desk
  EXPECT_EQ(student->state, st::freetime);
}

TEST_F(Arrival, TheNurseGreetsAtHerPlaceWithoutSitting) {
  Character* nurse = person(people::nurse, kind::nurse);
  dispatch(nurse, st::gotoSchool);
  ASSERT_TRUE(nurse->goal);
  EXPECT_EQ(nurse->goal->name(), "nurse");
  arrive(nurse);
  seconds(4);
  EXPECT_FALSE(nurse->isSitdown);
  EXPECT_EQ(nurse->state, st::freetime);
}

}  // namespace
