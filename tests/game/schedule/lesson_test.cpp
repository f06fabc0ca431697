// The lesson: the class teacher opens it and lectures; students sit, greet and sit again.
#include <gtest/gtest.h>

#include "game/world/chair.h"
#include "tests/game/schedule/routine_world.h"

namespace {

using test::RoutineWorld;
using Lesson = RoutineWorld;
using st = Character::st;

TEST_F(Lesson, TheClassTeacherOpensTheLessonAndLecturesAtTheBlackboard) {
  Main::startStudy.assign(6, false);
  Character* teacher = person(people::firstClassTeacher, kind::classTeacher);
  teacher->newGoal0(st::gotoClassRoom, world->find("/School/ClassRoom/Teacher"));
  ASSERT_EQ(teacher->state, st::gotoClassRoom);
  EXPECT_EQ(balloon(teacher), "快上课了");
  arrive(teacher);
  world->step();
  EXPECT_TRUE(Main::startStudy[0]);
  EXPECT_EQ(balloon(teacher), "开始上课");

  const engine::Vec3 facingClass = teacher->transform().forward(), place = teacher->transform().position();
  seconds(5.1f);  // 3 s + 2 s before the first turn to the board
  EXPECT_LT(glm::dot(teacher->transform().forward(), facingClass), -0.99f);
  EXPECT_NEAR(glm::distance(teacher->transform().position(), place), 0.4f, 1e-3f);
  // Each lecture step lasts 9 to 16 s at game speed 1; the teacher then faces the class and asks.
  seconds(16);
  EXPECT_GT(glm::dot(teacher->transform().forward(), facingClass), 0.99f);
  EXPECT_EQ(balloon(teacher), "明白了吗?");
  EXPECT_EQ(teacher->state, st::gotoClassRoom);
}

TEST_F(Lesson, AStudentSitsAndStandsToGreetTheTeacherWhenTheLessonBegins) {
  Main::startStudy.assign(6, false);
  Character* student = person(5);
  giveSeat(student);
  student->newGoal0(st::gotoClassRoom, Main::studentChair[5]);
  arrive(student);
  world->step();
  ::chair* seat = chairOf(student);
  EXPECT_EQ(seat->reserveNo, 5);
  EXPECT_TRUE(student->isSitdown);
  EXPECT_EQ(student->lastSittingChair.get(), seat);

  Character* teacher =
      person(people::firstClassTeacher, kind::classTeacher, student->transform().position() + engine::Vec3(0, 0, 1));
  teacher->state = st::gotoClassRoom;  // standing in front of the class; its own routine is not run
  Main::startStudy[0] = true;
  seconds(0.2f);
  EXPECT_EQ(balloon(student), "拜托了");
  seconds(1);
  EXPECT_EQ(seat->reserveNo, 5) << "sits again once the greeting is over";
  seconds(3.5f);
  EXPECT_EQ(balloon(student), "");
  EXPECT_EQ(student->state, st::gotoClassRoom);
}

TEST_F(Lesson, AStudentWhoseChairIsTakenComplainsAndWaitsStanding) {
  Main::startStudy.assign(6, true);  // the lesson has begun: nobody stands to greet
  Character* student = person(5);
  student->sex = 1;
  giveSeat(student);
  world->step();  // the seat starts free, before anyone takes it
  chairOf(student)->reserveNo = 9;
  student->newGoal0(st::gotoClassRoom, Main::studentChair[5]);
  arrive(student);
  world->step();
  EXPECT_EQ(balloon(student), "走开");
  EXPECT_FALSE(student->isSitdown);
  EXPECT_EQ(chairOf(student)->reserveNo, 9);
}

TEST_F(Lesson, TheNurseGoesToFreeTimeAndThePrincipalWalksTheSchool) {
  Character* nurse = person(people::nurse, kind::nurse);
  Character* principal = person(57, kind::principal);
  dispatch(nurse, st::gotoClassRoom);
  dispatch(principal, st::gotoClassRoom);
  EXPECT_EQ(nurse->state, st::freetime);
  EXPECT_EQ(principal->state, st::gotoClassRoom);
  EXPECT_TRUE(principal->goal || principal->goalNo >= 0 || principal->goalPos != engine::Vec3(0));
}

}  // namespace
