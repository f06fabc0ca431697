// The evening: shoes at the locker, the missing-bag scene, and the walk home.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "tests/game/schedule/routine_world.h"

namespace {

using test::RoutineWorld;
using GoingHome = RoutineWorld;
using st = Character::st;

TEST_F(GoingHome, AStudentInUniformWithItsBagChangesIntoOutdoorShoes) {
  Character* student = person(5);
  auto bag = world->scene.create("bag");
  made.push_back(bag);
  student->holdItem2 = bag;
  student->shoes = 1;
  dispatch(student, st::gotoGate2);
  ASSERT_EQ(student->state, st::gotoGate2);
  seconds(8.2f);  // 2 to 8 s before leaving; the bag on its back sends it straight to the locker
  // Both shoe doors in these tests fit lockers of six doors: person 5 gives locker 5 / 6 = 0 and
  // door 5 % 6 + 1 = 6, and number 48 below gives locker 8 and door 1.
  engine::SceneObject* door = world->find("/SCHOOL_ALL/SCHOOL_EQUIP/shoesLocker (0)/door6");
  EXPECT_LT(glm::distance(student->goalPos, door->transform().position() + door->transform().forward() * 0.5f), 0.3f);
  arrive(student);
  seconds(11);
  EXPECT_EQ(student->shoes, 0);
  EXPECT_EQ(balloon(student), "更换室内鞋");
  // Free time sends one in twenty to the library at once; these draws send it elsewhere.
  engine::Random::seed(1);
  seconds(4.5f);
  EXPECT_EQ(student->state, st::freetime);
}

TEST_F(GoingHome, AStudentWithoutItsBagCriesAndOnlookersComeOver) {
  Character* student = person(5);
  giveSeat(student);
  Character* onlooker =
      person(6, kind::student, scene::kGate + engine::Vec3(3, 0, -0.4f));  // beside the seat: seen without a line cast
  // The state is written without dispatch(), so no free-time routine is started for the onlooker
  // here. It only has to look idle when the student begins to cry.
  onlooker->state = st::freetime;
  dispatch(student, st::gotoGate2);
  seconds(8.2f);
  arrive(student);
  world->step();
  EXPECT_EQ(balloon(student), "我的包不见了！");
  seconds(4.2f);
  EXPECT_TRUE(student->wait);
  EXPECT_EQ(onlooker->state, st::Call);
  // The caller's number is passed along, so the onlooker knows whom to go to.
  EXPECT_EQ(onlooker->reportNo, 5);
  seconds(15.5f);
  EXPECT_FALSE(student->wait);
  EXPECT_EQ(student->emotion, -50);
}

TEST_F(GoingHome, AMissingShoeDoorLeavesTheShoesOutdoorWithoutAWalk) {
  engine::SceneObject* door = world->find("/SCHOOL_ALL/SCHOOL_EQUIP/shoesLocker (8)/door1");
  door->setActive(false);
  Character* teacher = person(people::firstClassTeacher, kind::classTeacher);
  teacher->shoes = 1;
  dispatch(teacher, st::gotoGate2);
  seconds(12.5f);  // at most 8 s, then 2 to 4 s
  // The door is switched on again before the checks, through the pointer taken at the start, so a
  // failed check cannot leave it off.
  door->setActive(true);
  EXPECT_EQ(teacher->shoes, 0);
  EXPECT_EQ(teacher->state, st::freetime);
  EXPECT_TRUE(engine::log::contains("#48ob is null"));
}

TEST_F(GoingHome, EachPersonWalksToItsOwnHome) {
  engine::SceneObject* flat4 = world->find("/OneRooms/OneRoomM4/home");
  struct Case {
    const char* what;
    int no;
    bool flatMissing;
    bool gone;
  };
  const Case cases[] = {
      {"person 4 to its flat", 4, false, false},
      {"person 4 without a flat leaves town", 4, true, true},
      {"person 30 to a spawn point", 30, false, true},
  };
  for (const Case& k : cases) {
    freshWorld();
    if (k.flatMissing) world->find("/OneRooms/OneRoomM4")->setActive(false);
    Character* c = person(k.no);
    // Sex 1 keeps the change into pajamas out of this test. Person 30 without this setting is
    // still in the world after the same two frames, as the next test shows.
    c->sex = 1;
    dispatch(c, st::afterSchool);
    world->step();
    // A fatal check, because the goal is dereferenced below.
    ASSERT_TRUE(c->goal) << k.what;
    if (k.no == 4 && !k.flatMissing) {
      EXPECT_EQ(c->goal.get(), flat4) << k.what;
    }
    if (k.gone) {
      EXPECT_TRUE(c->goal->name() == "Spawn" || c->goal->name() == "Spawn2") << k.what;
    }
    arrive(c);
    world->step(2);
    EXPECT_EQ(c->isExit, k.gone) << k.what;
    if (k.gone) {
      EXPECT_EQ(balloon(c), "我回来了") << k.what;
    } else {
      EXPECT_EQ(c->state, st::home2) << k.what;  // whose first round at home hides the balloon
    }
    // Restored after every case, also when the flat was never switched off, so the next case that
    // expects it finds it.
    world->find("/OneRooms")->child("OneRoomM4")->setActive(true);
  }
}

TEST_F(GoingHome, AGirlPutsOnHerPajamasAtHome) {
  Character* girl = person(30);
  dispatch(girl, st::afterSchool);
  world->step();
  arrive(girl);
  // Two frames are enough for the pajamas but not for leaving: she must still be there now and be
  // gone 10.1 s later.
  world->step(2);
  EXPECT_EQ(girl->cosNo, 6);
  EXPECT_FALSE(girl->isExit);
  seconds(10.1f);
  EXPECT_TRUE(girl->isExit);
}

}  // namespace
