// The end of a lesson, the club choice after the last one, and leaving school in uniform.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/world_text.h"
#include "game/vocab/activities.h"
#include "tests/game/schedule/schedule_world.h"

namespace {

using st = Character::st;
using test::ScheduleWorld;

// Fixture that adds a chair to the schedule world. A test places a person, sets its fields,
// dispatches a state and then reads the state, `inteli` and the balloon, mostly without running a
// frame, because much of the outcome is settled inside the dispatch. Frames are stepped just where
// a student lingers at its seat.
class LessonEnd : public ScheduleWorld {
 protected:
  // A student of the first class and its own chair, `away` metres from it.
  Character* studentNearSeat(float away) {
    seat = world->scene.create("seat");
    seat->transform().setPosition(scene::kGate);
    // The chair list is indexed by person number, so the student made below, number 5, finds its
    // chair in slot 5. The other seven slots stay empty.
    Main::studentChair.assign(8, {});
    Main::studentChair[5] = seat;
    return person(5, kind::student, scene::kGate + engine::Vec3(away, 0, 0));
  }
  // The seat belongs to the fixture and is destroyed before the base class takes the world down.
  // It is null in tests that never call `studentNearSeat`.
  void dropWorld() override {
    if (seat) engine::destroy(seat.get());
    ScheduleWorld::dropWorld();
  }
  // A person without a balloon gives "(no balloon)", so a failed check tells a missing balloon
  // from one with empty text.
  static std::string balloon(const Character* c) { return c->fukidasi ? c->fukidasi->text() : "(no balloon)"; }
  engine::Ref<engine::SceneObject> seat;
};

TEST_F(LessonEnd, AStudentAtItsSeatLearnsAndEveryoneGoesToFreeTime) {
  // 1.5 m still counts as being at the seat and the 2.5 m used further down does not, so the limit
  // lies between the two. Here the lesson adds 5: 10 + 5 = 15.
  Character* here = studentNearSeat(1.5f);
  here->inteli = 10;
  dispatch(here, st::finStudy);
  EXPECT_EQ(here->inteli, 15);
  EXPECT_EQ(here->state, st::freetime);
  EXPECT_EQ(balloon(here), "结束了");

  // The seat stands at `kGate`, so this is 2.5 m away from it. The second dispatch must leave
  // `inteli` at 15 and still lead to free time.
  here->object().transform().setPosition(scene::kGate + engine::Vec3(2.5f, 0, 0));
  dispatch(here, st::finStudy);
  EXPECT_EQ(here->inteli, 15);
  EXPECT_EQ(here->state, st::freetime);

  Character* teacher = person(people::firstClassTeacher, kind::classTeacher);
  // Switched on just before the teacher's dispatch: the student's line above is expected in
  // Chinese, the teacher's in English.
  Main::English = true;
  dispatch(teacher, st::finStudy);
  EXPECT_EQ(teacher->state, st::freetime);
  EXPECT_EQ(balloon(teacher), "I'll finish\n my lecture.");
}

TEST_F(LessonEnd, TheLastLessonEndsWithItsOwnWords) {
  Character* c = studentNearSeat(0.5f);
  dispatch(c, st::finStudyAll);
  // Read with no frame run in between: the words come with the dispatch itself, ahead of any
  // lingering at the seat.
  EXPECT_EQ(balloon(c), "全都结束了！");
  Character* teacher = person(people::firstClassTeacher, kind::classTeacher);
  dispatch(teacher, st::finStudyAll);
  EXPECT_EQ(balloon(teacher), "今天的课程到此为止");
  EXPECT_EQ(teacher->state, st::freetime);
}

TEST_F(LessonEnd, AStudentAtItsSeatLingersBeforeTheClub) {
  Character* c = studentNearSeat(0.5f);
  c->clubNo = activity::game;
  dispatch(c, st::finStudyAll);
  // The gain of 5 (0 + 5) is given at the dispatch, before the wait starts, so it does not depend
  // on how long the student lingers.
  EXPECT_EQ(c->inteli, 5);
  // The world runs 30 frames a second: 59 frames are 1.97 s, and the 92 that follow make 151
  // frames, or 5.03 s, just past the 5 s wait.
  world->step(59);  // just under 2 s
  EXPECT_EQ(c->state, st::finStudyAll);
  world->step(92);  // past 5 s
  EXPECT_EQ(c->state, st::toGameClub);
}

TEST_F(LessonEnd, TheGameSpeedShortensTheLingering) {
  Main::speed4 = 4;
  Character* c = studentNearSeat(0.5f);
  c->clubNo = activity::game;
  dispatch(c, st::finStudyAll);
  // 5 s / 4 = 1.25 s, which is 37.5 frames, so the wait is over by frame 38 and the 39th is the
  // spare one.
  world->step(39);  // 5 s / 4, with a frame to spare
  EXPECT_EQ(c->state, st::toGameClub);
}

TEST_F(LessonEnd, AStudentAwayFromItsSeatChoosesAtOnceWithoutLearning) {
  // 3 m is beyond the seat's reach. The club state is therefore expected straight after the
  // dispatch, with neither the 5 s wait nor the gain in `inteli`.
  Character* c = studentNearSeat(3);
  c->clubNo = activity::game;
  dispatch(c, st::finStudyAll);
  EXPECT_EQ(c->inteli, 0);
  EXPECT_EQ(c->state, st::toGameClub);
}

// Where people go after the last lesson (finStudyAll) and from the locker state with a PE activity.
// Where the locker state is kept the student wears the gym suit, so that its routine walks to the
// locker rather than handing over at once.
TEST_F(LessonEnd, ClubsAndActivitiesChooseByCostume) {
  // One row: the person's fields, the state dispatched (`from`) and the state expected right after
  // it (`to`). `sex` is 0 for a girl and 1 for a boy; `clubNo` counts after the last lesson,
  // `taikuNo` in the locker state.
  struct Case {
    const char* what;
    int from, type, clubNo, taikuNo, sex, cosNo;
    int to;
  };
  // A costume fits an activity and a sex together: tennis takes 5 for a girl but 2 for a boy, so a
  // boy wearing 5 is sent to the locker. One dispatch can pass through two states: the tennis club
  // girl wearing 3 goes to the locker, where her PE swimming finds 3 to be the right costume and
  // sends her on to the swimming club.
  const Case cases[] = {
      {"tennis girl in costume", st::finStudyAll, kind::student, activity::tennis, activity::none, 0, 5,
       st::toTennisClub},
      {"tennis boy in costume", st::finStudyAll, kind::student, activity::tennis, activity::none, 1, 2,
       st::toTennisClub},
      {"tennis boy in a girl's costume", st::finStudyAll, kind::student, activity::tennis, activity::none, 1, 5,
       st::gotoLocker},
      {"swimming boy in costume", st::finStudyAll, kind::student, activity::swimming, activity::none, 1, 1,
       st::toSwimmingClub},
      {"swimming boy in uniform", st::finStudyAll, kind::student, activity::swimming, activity::none, 1, 0,
       st::gotoLocker},
      {"swimming girl in costume", st::finStudyAll, kind::student, activity::swimming, activity::none, 0, 3,
       st::toSwimmingClub},
      {"karate girl in costume", st::finStudyAll, kind::student, activity::karate, activity::none, 0, 11,
       st::toKarateClub},
      {"basketball boy in uniform", st::finStudyAll, kind::student, activity::basketball, activity::none, 1, 0,
       st::gotoLocker},
      {"soccer girl in costume", st::finStudyAll, kind::student, activity::soccer, activity::none, 0, 5,
       st::toSoccerClub},
      {"gardening in any clothes", st::finStudyAll, kind::student, activity::gardening, activity::none, 0, 0,
       st::toGardeningClub},
      {"music in any clothes", st::finStudyAll, kind::student, activity::music, activity::none, 1, 4, st::toMusicClub},
      {"cooking in any clothes", st::finStudyAll, kind::student, activity::cooking, activity::none, 0, 0,
       st::toCookingClub},
      {"no club", st::finStudyAll, kind::student, activity::none, activity::none, 0, 0, st::freetime},
      {"council", st::finStudyAll, kind::student, activity::teaCeremony, activity::none, 0, 0, st::freetime},
      {"teacher without a club", st::finStudyAll, kind::classTeacher, activity::none, activity::none, 0, 0,
       st::freetime},
      {"club locker, PE swimming already dressed", st::finStudyAll, kind::student, activity::tennis, activity::swimming,
       0, 3, st::toSwimmingClub},
      {"PE gardening", st::gotoLocker, kind::student, activity::none, activity::gardening, 0, 0, st::toGardeningClub},
      {"PE music", st::gotoLocker, kind::student, activity::none, activity::music, 1, 0, st::toMusicClub},
      {"PE cooking", st::gotoLocker, kind::student, activity::none, activity::cooking, 0, 0, st::toCookingClub},
      {"PE tennis dressed", st::gotoLocker, kind::student, activity::none, activity::tennis, 1, 2, st::toTennisClub},
      {"PE tennis undressed", st::gotoLocker, kind::student, activity::none, activity::tennis, 1, 0, st::gotoLocker},
      {"PE game club number", st::gotoLocker, kind::student, activity::none, activity::game, 0, 5, st::gotoLocker},
      {"PE tea ceremony", st::gotoLocker, kind::student, activity::none, activity::teaCeremony, 0, 5, st::gotoLocker},
      {"locker without PE", st::gotoLocker, kind::student, activity::swimming, activity::none, 0, 5, st::gotoLocker},
  };
  for (const Case& k : cases) {
    // Rows reuse the same person numbers, so each gets a new world and nothing set for one row
    // reaches the next.
    freshWorld();
    Character* c = person(k.type == kind::classTeacher ? people::firstClassTeacher : 5, k.type);
    c->clubNo = k.clubNo;
    c->taikuNo = k.taikuNo;
    c->sex = k.sex;
    c->cosNo = k.cosNo;
    // The fields have to be set by now, since the choice falls within this call. This test puts up
    // no seat, so nobody lingers first.
    dispatch(c, k.from);
    EXPECT_EQ(c->state, k.to) << k.what;
  }
}

TEST_F(LessonEnd, StudentsOutOfUniformChangeBeforeLeaving) {
  struct Case {
    const char* who;
    int type, cosNo;
    int to;
  };
  // Costume 0 is the uniform. A student wearing 5 is diverted to `gotoLocker2`, while a teacher
  // wearing the same 5 goes on to the gate.
  const Case cases[] = {
      {"student in uniform", kind::student, 0, st::gotoGate2},
      {"student in a club costume", kind::student, 5, st::gotoLocker2},
      {"teacher in anything", kind::classTeacher, 5, st::gotoGate2},
  };
  for (const Case& k : cases) {
    freshWorld();
    Character* c = person(k.type == kind::classTeacher ? people::firstClassTeacher : 5, k.type);
    c->cosNo = k.cosNo;
    dispatch(c, st::gotoGate2);
    EXPECT_EQ(c->state, k.to) << k.who;
  }
}

}  // namespace
