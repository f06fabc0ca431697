// The end of a lesson, the club choice after the last one, and leaving school in uniform.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/world_text.h"
#include "tests/game/schedule/schedule_world.h"

namespace {

using st = Character::st;
using test::ScheduleWorld;

class LessonEnd : public ScheduleWorld {
 protected:
  // A student of the first class and its own chair, `away` metres from it.
  Character* studentNearSeat(float away) {
    seat = world->scene.create("seat");
    seat->transform().setPosition(scene::kGate);
    Main::studentChair.assign(8, {});
    Main::studentChair[5] = seat;
    return person(5, 0, scene::kGate + engine::Vec3(away, 0, 0));
  }
  void dropWorld() override {
    if (seat) engine::destroy(seat.get());
    ScheduleWorld::dropWorld();
  }
  static std::string balloon(const Character* c) { return c->fukidasi ? c->fukidasi->text() : "(no balloon)"; }
  engine::Ref<engine::SceneObject> seat;
};

TEST_F(LessonEnd, AStudentAtItsSeatLearnsAndEveryoneGoesToFreeTime) {
  Character* here = studentNearSeat(1.5f);
  here->inteli = 10;
  dispatch(here, st::finStudy);
  EXPECT_EQ(here->inteli, 15);
  EXPECT_EQ(here->state, st::freetime);
  EXPECT_EQ(balloon(here), "结束了");

  here->object().transform().setPosition(scene::kGate + engine::Vec3(2.5f, 0, 0));
  dispatch(here, st::finStudy);
  EXPECT_EQ(here->inteli, 15);
  EXPECT_EQ(here->state, st::freetime);

  Character* teacher = person(48, 1);
  Main::English = true;
  dispatch(teacher, st::finStudy);
  EXPECT_EQ(teacher->state, st::freetime);
  EXPECT_EQ(balloon(teacher), "I'll finish\n my lecture.");
}

TEST_F(LessonEnd, TheLastLessonEndsWithItsOwnWords) {
  Character* c = studentNearSeat(0.5f);
  dispatch(c, st::finStudyAll);
  EXPECT_EQ(balloon(c), "全都结束了！");
  Character* teacher = person(48, 1);
  dispatch(teacher, st::finStudyAll);
  EXPECT_EQ(balloon(teacher), "今天的课程到此为止");
  EXPECT_EQ(teacher->state, st::freetime);
}

TEST_F(LessonEnd, AStudentAtItsSeatLingersBeforeTheClub) {
  Character* c = studentNearSeat(0.5f);
  c->clubNo = 3;
  dispatch(c, st::finStudyAll);
  EXPECT_EQ(c->inteli, 5);
  world->step(59);  // just under 2 s
  EXPECT_EQ(c->state, st::finStudyAll);
  world->step(92);  // past 5 s
  EXPECT_EQ(c->state, st::toGameClub);
}

TEST_F(LessonEnd, TheGameSpeedShortensTheLingering) {
  Main::speed4 = 4;
  Character* c = studentNearSeat(0.5f);
  c->clubNo = 3;
  dispatch(c, st::finStudyAll);
  world->step(39);  // 5 s / 4, with a frame to spare
  EXPECT_EQ(c->state, st::toGameClub);
}

TEST_F(LessonEnd, AStudentAwayFromItsSeatChoosesAtOnceWithoutLearning) {
  Character* c = studentNearSeat(3);
  c->clubNo = 3;
  dispatch(c, st::finStudyAll);
  EXPECT_EQ(c->inteli, 0);
  EXPECT_EQ(c->state, st::toGameClub);
}

// Where people go after the last lesson (finStudyAll) and from the locker state with a PE activity.
// Where the locker state is kept the student wears the gym suit, so that its routine walks to the
// locker rather than handing over at once.
TEST_F(LessonEnd, ClubsAndActivitiesChooseByCostume) {
  struct Case {
    const char* what;
    int from, type, clubNo, taikuNo, sex, cosNo;
    int to;
  };
  const Case cases[] = {
      {"tennis girl in costume", st::finStudyAll, 0, 1, 0, 0, 5, st::toTennisClub},
      {"tennis boy in costume", st::finStudyAll, 0, 1, 0, 1, 2, st::toTennisClub},
      {"tennis boy in a girl's costume", st::finStudyAll, 0, 1, 0, 1, 5, st::gotoLocker},
      {"swimming boy in costume", st::finStudyAll, 0, 2, 0, 1, 1, st::toSwimmingClub},
      {"swimming boy in uniform", st::finStudyAll, 0, 2, 0, 1, 0, st::gotoLocker},
      {"swimming girl in costume", st::finStudyAll, 0, 2, 0, 0, 3, st::toSwimmingClub},
      {"karate girl in costume", st::finStudyAll, 0, 4, 0, 0, 11, st::toKarateClub},
      {"basketball boy in uniform", st::finStudyAll, 0, 5, 0, 1, 0, st::gotoLocker},
      {"soccer girl in costume", st::finStudyAll, 0, 9, 0, 0, 5, st::toSoccerClub},
      {"gardening in any clothes", st::finStudyAll, 0, 6, 0, 0, 0, st::toGardeningClub},
      {"music in any clothes", st::finStudyAll, 0, 7, 0, 1, 4, st::toMusicClub},
      {"cooking in any clothes", st::finStudyAll, 0, 8, 0, 0, 0, st::toCookingClub},
      {"no club", st::finStudyAll, 0, 0, 0, 0, 0, st::freetime},
      {"council", st::finStudyAll, 0, 10, 0, 0, 0, st::freetime},
      {"teacher without a club", st::finStudyAll, 1, 0, 0, 0, 0, st::freetime},
      {"club locker, PE swimming already dressed", st::finStudyAll, 0, 1, 2, 0, 3, st::toSwimmingClub},
      {"PE gardening", st::gotoLocker, 0, 0, 6, 0, 0, st::toGardeningClub},
      {"PE music", st::gotoLocker, 0, 0, 7, 1, 0, st::toMusicClub},
      {"PE cooking", st::gotoLocker, 0, 0, 8, 0, 0, st::toCookingClub},
      {"PE tennis dressed", st::gotoLocker, 0, 0, 1, 1, 2, st::toTennisClub},
      {"PE tennis undressed", st::gotoLocker, 0, 0, 1, 1, 0, st::gotoLocker},
      {"PE game club number", st::gotoLocker, 0, 0, 3, 0, 5, st::gotoLocker},
      {"PE tea ceremony", st::gotoLocker, 0, 0, 10, 0, 5, st::gotoLocker},
      {"locker without PE", st::gotoLocker, 0, 2, 0, 0, 5, st::gotoLocker},
  };
  for (const Case& k : cases) {
    freshWorld();
    Character* c = person(k.type == 1 ? 48 : 5, k.type);
    c->clubNo = k.clubNo;
    c->taikuNo = k.taikuNo;
    c->sex = k.sex;
    c->cosNo = k.cosNo;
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
  const Case cases[] = {
      {"student in uniform", 0, 0, st::gotoGate2},
      {"student in a club costume", 0, 5, st::gotoLocker2},
      {"teacher in anything", 1, 5, st::gotoGate2},
  };
  for (const Case& k : cases) {
    freshWorld();
    Character* c = person(k.type == 1 ? 48 : 5, k.type);
    c->cosNo = k.cosNo;
    dispatch(c, st::gotoGate2);
    EXPECT_EQ(c->state, k.to) << k.who;
  }
}

}  // namespace
