// A classroom desk belongs to the student whose chair stands at it and, during a lesson, shows its
// lesson things and the student's pen while the student sits there; it looks every 2 s.
#include "game/world/desk.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/vocab/clock_time.h"
#include "tests/game/person/person_world.h"

namespace {

using engine::Vec3;

// One student, a chair for it and a desk at that chair. The tests move the student and the clock,
// then wait long enough for the desk to look again.
class Desks : public test::PersonWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PersonWorld::makeWorld());
    student = spawn(kind::student);
    world->step();
    ASSERT_TRUE(student->ob1) << "a student's pen";
    // The student's chair, and a desk standing at it.
    Main::studentChair.assign(student->no + 1, nullptr);
    // The chair's place in the list is the student's number, which is how a desk gets from a chair
    // to its owner.
    Main::studentChair[student->no] = world->scene.create("Chair", kSeat);
    made = make(kSeat + Vec3(0, 0, 0.3f));
    d = made->getComponent<desk>();
    ASSERT_TRUE(d && d->ob1 && d->ob2);
    // The desk looks for its owner only once frames run, so a step has to follow its making.
    world->step();
  }
  engine::Ref<engine::SceneObject> make(const Vec3& at) {
    auto o = engine::Templates::create("desk02", at);
    EXPECT_TRUE(o);
    return o;
  }
  void sitDown() { student->object().transform().setPosition(kSeat); }
  // The pen belongs to the student and not to the desk, yet it must show together with the desk's
  // two things.
  bool shown() const { return d->ob1->activeSelf() && d->ob2->activeSelf() && student->ob1->activeSelf(); }
  bool bare() const { return !d->ob1->activeSelf() && !d->ob2->activeSelf(); }
  // Adding a half rounds to the nearest frame: 2.1 * 30 may come out just under 63 and would
  // otherwise be cut to 62.
  void seconds(float s) { world->step(static_cast<int>(s * 30 + 0.5f)); }

  const Vec3 kSeat{-130, 0, 60};
  Character* student = nullptr;
  engine::Ref<engine::SceneObject> made;
  desk* d = nullptr;
};

TEST_F(Desks, LessonTimeIsTheFirstHalfOfEachLessonHour) {
  struct Row {
    float time;
    bool lesson;
  };
  // The half hour itself is already outside: 8:29:59 is lesson time and 8:30 is not. The hour from
  // 12 has no lesson.
  const Row rows[] = {{at(7, 59), false}, {at(8, 0), true},   {at(8, 29) + 59, true}, {at(8, 30), false},
                      {at(9, 0), true},   {at(10, 15), true}, {at(11, 0), true},      {at(11, 30), false},
                      {at(12, 0), false}, {at(13, 0), true},  {at(14, 29), true},     {at(14, 30), false}};
  for (const Row& row : rows) EXPECT_EQ(desk::isLessonTime(row.time), row.lesson) << row.time;
}

TEST_F(Desks, TheStudentWhoseChairStandsAtItOwnsItAndItsThingsAreHidden) {
  EXPECT_EQ(d->owner, student->no);
  EXPECT_TRUE(bare());
  EXPECT_FALSE(d->item);
  // A chair 0.6 away is too far to claim, while the fixture's desk at 0.3 has its owner; -1 stands
  // for none.
  auto far = make(kSeat + Vec3(0, 0, 0.6f));
  world->step();
  EXPECT_EQ(far->getComponent<desk>()->owner, -1);
}

TEST_F(Desks, DuringALessonTheSittingStudentsThingsShowWithinTwoSeconds) {
  main->datetime = at(9, 5);
  student->ob1->setActive(false);
  sitDown();
  // The extra tenth carries the clock past the first look, so that each later wait of 2 s takes in
  // one more.
  seconds(2.1f);
  EXPECT_TRUE(shown());
  student->ob1->setActive(false);  // put away elsewhere
  seconds(2);
  EXPECT_TRUE(shown()) << "shown again on every look";
  main->datetime = at(9, 30);
  seconds(2);
  EXPECT_TRUE(bare());
  // The end of the lesson puts away the student's pen as well.
  EXPECT_FALSE(student->ob1->activeSelf());
}

TEST_F(Desks, TheDeskStaysBareWhenTheStudentIsAwayOrAtPhysicalEducation) {
  main->datetime = at(10, 0);
  // One metre from the chair already counts as away.
  student->object().transform().setPosition(kSeat + Vec3(1, 0, 0));
  seconds(2.1f);
  EXPECT_TRUE(bare());
  sitDown();
  // Any number but 0 here marks the student as out at physical education, even when it is standing
  // at its chair.
  student->taikuNo = 3;
  seconds(2);
  EXPECT_TRUE(bare());
  student->taikuNo = 0;
  seconds(2);
  EXPECT_TRUE(shown());
}

TEST_F(Desks, AMissingChairIsLoggedOnceAndTheNextStudentsAreStillLookedAt) {
  engine::log::clear();
  // Student 0 has no chair; student 1's stands at a new desk.
  Main::studentChair = {nullptr, world->scene.create("Chair", kSeat + Vec3(5, 0, 0))};
  auto second = make(kSeat + Vec3(5, 0, 0.2f));
  // No chair stands near this desk, so it goes through the whole list, past the empty entry too,
  // and ends without an owner.
  auto third = make(kSeat + Vec3(9, 0, 0));
  world->step();
  EXPECT_EQ(second->getComponent<desk>()->owner, 1);
  EXPECT_EQ(third->getComponent<desk>()->owner, -1);
  int lines = 0;
  for (const auto& e : engine::log::entries())
    lines += e.text.find("student 0 has no classroom chair") != std::string::npos;
  // Both new desks meet the missing chair of student 0, but it is reported a single time.
  EXPECT_EQ(lines, 1);
}

}  // namespace
