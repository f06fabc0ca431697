// The physical measurement: the girls change, queue and are measured one at a time; the nurse opens
// the stations at her post and announces the results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/schedule/routine_world.h"

namespace {

using test::RoutineWorld;
using st = Character::st;
using engine::Vec3;

// Fixture that drives the girls' routine without real walks: `arriveNow` ends a walk at once, and
// `seconds` lets the timed stages pass. The routines share `Main::mesure1` for the height station
// and `Main::mesure2` for the weight station. Each holds -2 while closed, -1 while free, or the
// number of the girl who has it.
class Measurement : public RoutineWorld {
 protected:
  // 5 / 10 + 1 = 1.5: the game speed shortens the first part, and the added second stays whole.
  // `kResult` works the same way: 2 / 10 + 1 = 1.2.
  static constexpr float kStep = 1.5f;    // 5 s at game speed 10, + 1 s
  static constexpr float kResult = 1.2f;  // 2 s at game speed 10, + 1 s
  static constexpr float kSpread = 2.7f;  // the dispatcher spreads every walk target of the measurement

  void makeWorld() override {
    RoutineWorld::makeWorld();
    Main::speed4 = 10;
    Main::mesure1 = Main::mesure2 = -1;  // the nurse is at her post
  }

  // Height 1 is announced as 158.0 cm and 53.0 kg, and a greater height also raises the weight.
  // Costume 0 is the uniform, so she has to change first.
  Character* girl(int no, float height = 1) {
    Character* c = person(no);
    c->sex = 0;
    c->height = height;
    c->cosNo = 0;
    return c;
  }
  // The state is set directly rather than dispatched, since a dispatch would start her walk and
  // close both stations with -2. `Main::nurseNo` is what leads the girls' routines to her.
  Character* theNurse() {
    Character* n = person(people::nurse, kind::nurse);
    n->sex = 0;
    Main::nurseNo = people::nurse;
    n->state = st::physicalMeasure;  // at her post; her own routine is not run
    return n;
  }
  static Vec3 at(const char* path) { return world->find(path)->transform().position(); }
  static float flatDistance(Vec3 a, Vec3 b) {
    a.y = b.y = 0;
    return glm::distance(a, b);
  }
  // Locker names count from 1 and persons from 0, so girl 5 has "locker6".
  static engine::SceneObject* lockerOf(int no) {
    return world->find("/SCHOOL_ALL/lockers/locker" + std::to_string(no + 1));
  }
  // Compares the door with its open place to within a millimetre; anywhere else counts as closed.
  static bool doorOpen(int no) {
    return glm::distance(lockerOf(no)->child("door")->transform().localPosition(), Vec3(0.015f, 0, 0.523f)) < 1e-3f;
  }
  static Vec3 lockerFront(int no) {
    auto* l = lockerOf(no);
    return l->transform().position() + l->transform().forward() * 0.5f;
  }

  // Puts the girl at her walk's end and lets the routine see it.
  static void arriveNow(Character* c) {
    // Uses the spread target the routine chose, not the waypoint itself. Clearing `isGoal2` keeps
    // the walk from being taken for a stuck one, and the step is needed for the routine to notice
    // the arrival.
    c->transform().setPosition(c->goalPos);
    c->isGoal = true;
    c->isGoal2 = false;
    world->step();
  }

  // From the start to standing in the queue in the gym suit.
  void toTheQueue(Character* c) {
    dispatch(c, st::physicalMeasure);
    arriveNow(c);
    seconds(2 * kStep + 0.1f);
    arriveNow(c);
  }
  // From the queue to the end of the weight measurement's announcement.
  void measured(Character* c) {
    seconds(0.2f);
    arriveNow(c);
    seconds(kStep + kResult + 0.1f);
    arriveNow(c);
    seconds(kStep + 0.1f);
  }
};

TEST_F(Measurement, MenAndOtherKindsKeepOutOfIt) {
  const struct {
    const char* who;
    int type, sex, state;
  } cases[] = {
      {"a boy", kind::student, 1, st::freetime},
      {"a man of the staff", kind::principal, 1, st::freetime},
      {"a woman of the town", kind::crowd, 0, st::freetime},
      {"a woman teacher stays without a part", kind::classTeacher, 0, st::physicalMeasure},
  };
  for (const auto& k : cases) {
    freshWorld();
    Character* c = person(people::firstClassTeacher, k.type);
    c->sex = k.sex;
    dispatch(c, st::physicalMeasure);
    seconds(1);
    EXPECT_EQ(c->state, k.state) << k.who;
    // Still -1 after a second: nobody took the height station, not even the teacher who stays in
    // the state.
    EXPECT_EQ(Main::mesure1, -1) << k.who;
  }
}

TEST_F(Measurement, TheNurseOpensTheStationsAtHerPostAndWatchesTheGirlBeingMeasured) {
  Character* player = person(people::player, kind::student, at("/WayPoint/nurse") + Vec3(0, 0, -4));
  Character* measuredGirl = person(5, kind::student, at("/WayPoint/nurse") + Vec3(4, 0, 0));
  Character* nurse = person(people::nurse, kind::nurse);
  Main::nurseNo = people::nurse;
  dispatch(nurse, st::physicalMeasure);
  // Dispatching the nurse closes both stations until she arrives, so no girl can start while the
  // post is empty.
  EXPECT_EQ(Main::mesure1, -2);
  EXPECT_EQ(Main::mesure2, -2);
  EXPECT_LT(flatDistance(nurse->goalPos, at("/WayPoint/nurse")), kSpread) << "spread about her post";
  EXPECT_EQ(nurse->speed, 2.5f);

  arriveNow(nurse);
  EXPECT_EQ(balloon(nurse), "身体测量\n开始啦");
  EXPECT_EQ(Main::mesure1, -1);
  EXPECT_EQ(Main::mesure2, -1);
  // The cosine between her forward direction and the way to `c` over the ground; above 0.99 means
  // within about 8 degrees.
  const auto facing = [&](Character* c) {
    Vec3 to = c->transform().position() - nurse->transform().position();
    to.y = 0;
    return glm::dot(nurse->transform().forward(), glm::normalize(to));
  };
  EXPECT_GT(facing(player), 0.99f);
  // Stands in for a girl on the weight station. With both stations free the nurse faced the
  // player; now she must turn to the person whose number is here.
  Main::mesure2 = 5;
  seconds(0.2f);
  EXPECT_GT(facing(measuredGirl), 0.99f);
}

TEST_F(Measurement, AGirlChangesQueuesIsMeasuredAndChangesBack) {
  Character* nurse = theNurse();
  Character* c = girl(5);
  dispatch(c, st::physicalMeasure);
  EXPECT_EQ(balloon(c), "身体测试\n去储物柜");
  EXPECT_LT(flatDistance(c->goalPos, lockerFront(5)), kSpread);

  arriveNow(c);
  EXPECT_TRUE(doorOpen(5));
  seconds(kStep);
  EXPECT_EQ(c->cosNo, 4);
  EXPECT_EQ(balloon(c), "换上浴巾");
  seconds(kStep);
  EXPECT_EQ(c->cosNo, 5);
  EXPECT_EQ(balloon(c), "换上体操服");
  EXPECT_FALSE(doorOpen(5));
  EXPECT_LT(flatDistance(c->goalPos, at("/WayPoint/nurse4")), kSpread) << "the queue, spread";

  arriveNow(c);
  EXPECT_EQ(balloon(c), "");
  seconds(0.2f);
  EXPECT_EQ(Main::mesure1, 5);
  EXPECT_FLOAT_EQ(c->speed, 0.6f);
  EXPECT_LT(flatDistance(c->goalPos, at("/WayPoint/nurse2")), kSpread);

  arriveNow(c);
  EXPECT_EQ(balloon(c), "我的身高增加了吗?？");
  // `arriveNow` left her on the spread target, which may be up to 2.7 m off, so this shows that
  // the routine sets her exactly on the station.
  EXPECT_LT(glm::distance(c->transform().position(), at("/WayPoint/nurse2")), 1e-3f);
  seconds(kStep);
  EXPECT_EQ(balloon(nurse), "身高158.0cm");
  seconds(kResult);
  EXPECT_EQ(Main::mesure2, 5);
  // Holding both stations keeps the next girl in the queue until the weight is done. They are
  // freed together at "次".
  EXPECT_EQ(Main::mesure1, 5) << "keeps the height station meanwhile";

  arriveNow(c);
  EXPECT_EQ(balloon(c), "・・・");
  EXPECT_LT(glm::distance(c->transform().position(), at("/WayPoint/nurse3")), 1e-3f);
  seconds(kStep);
  EXPECT_EQ(balloon(nurse), "体重53.0kg");
  EXPECT_EQ(balloon(c), "・・・") << "no panic at 53 kg";
  seconds(kResult);
  EXPECT_EQ(balloon(nurse), "次");
  EXPECT_EQ(Main::mesure1, -1);
  EXPECT_EQ(Main::mesure2, -1);
  EXPECT_EQ(c->speed, 2);
  EXPECT_LT(flatDistance(c->goalPos, lockerFront(5)), kSpread);

  arriveNow(c);
  EXPECT_TRUE(doorOpen(5));
  seconds(kStep);
  EXPECT_EQ(c->cosNo, 4);
  seconds(kStep);
  EXPECT_EQ(balloon(c), "换上制服");
  EXPECT_TRUE(c->isUniform(5));
  EXPECT_FALSE(doorOpen(5));
  EXPECT_EQ(c->state, st::freetime);
}

TEST_F(Measurement, AHeavierGirlPanicsAndTheWaitingGirlsTeaseHer) {
  Character* nurse = theNurse();
  // 53.0 * 1.0189 = 54.0, one kilogram above the weight that brings no panic in the test before.
  Character* c = girl(5, 1.0189f);
  std::vector<Character*> waiting;
  for (int no : {10, 11, 12, 13, 14, 15}) {
    waiting.push_back(girl(no));
    waiting.back()->isGoal = true;
    waiting.back()->speed = 0;
  }
  toTheQueue(c);
  // Set again because `toTheQueue` has run several seconds. The "..." gives each balloon a known
  // text, so a tease counted later must come from the panic.
  for (Character* w : waiting) {
    w->isGoal = true;
    w->showTalkText("...");
  }
  measured(c);
  EXPECT_EQ(balloon(nurse), "体重54.0kg");
  EXPECT_EQ(balloon(c), "我吓坏了");
  int teasing = 0;
  for (Character* w : waiting) teasing += balloon(w) == "你吓坏了";
  EXPECT_GE(teasing, 1);
  EXPECT_LT(teasing, 6) << "each on a draw of her own";
}

TEST_F(Measurement, TheQueueWaitsForTheHeightStationAndCallsTheNurseBack) {
  Character* nurse = theNurse();
  nurse->state = st::freetime;  // called away
  // No person 7 is made here; the number alone marks the station as taken.
  Main::mesure1 = 7;            // another girl is being measured
  Character* c = girl(5);
  toTheQueue(c);
  seconds(0.2f);
  EXPECT_EQ(nurse->state, st::physicalMeasure) << "sent back to her post";
  nurse->speed = 0;                   // still on her way
  Main::mesure1 = Main::mesure2 = 7;  // the nurse's return would close them; keep the other girl on
  seconds(3);
  EXPECT_EQ(Main::mesure1, 7);
  EXPECT_LT(flatDistance(c->transform().position(), at("/WayPoint/nurse4")), kSpread) << "still queueing";
  Main::mesure1 = Main::mesure2 = -1;  // "Next!"
  seconds(0.2f);
  EXPECT_EQ(Main::mesure1, 5);
}

// The nurse's number can be -1 or name a slot with nobody in it. In both cases a girl must get
// through the stations and back into her uniform, so the routine cannot count on a nurse to speak
// the results.
TEST_F(Measurement, WithoutANurseInHerSlotTheGirlsAreMeasuredWithoutHerLines) {
  const struct {
    const char* what;
    int nurseNo;
  } cases[] = {{"no nurse", -1}, {"the nurse's number names an empty slot", people::nurse}};
  for (const auto& k : cases) {
    freshWorld();
    Main::nurseNo = k.nurseNo;
    Character* c = girl(5);
    toTheQueue(c);
    measured(c);
    seconds(kResult);
    arriveNow(c);
    seconds(2 * kStep + 0.1f);
    EXPECT_EQ(c->state, st::freetime) << k.what;
    EXPECT_TRUE(c->isUniform(5)) << k.what;
  }
}

TEST_F(Measurement, AStuckWalkToTheLockerIsRetriedOnlyOnTheWayThere) {
  theNurse();
  Character* c = girl(5);
  dispatch(c, st::physicalMeasure);
  c->speed = 0;  // held where it got stuck
  c->isGoal = false;
  c->isGoal2 = true;
  // The retry comes after 5 / 10 + 1 = 1.5 s: at 1.4 s the stuck flag is still set, and 0.2 s
  // later, at 1.6 s, it is cleared.
  seconds(1.4f);  // 5 s at game speed 10, + 1 s
  EXPECT_TRUE(c->isGoal2);
  seconds(0.2f);
  EXPECT_FALSE(c->isGoal2) << "the way there is planned again";

  arriveNow(c);
  seconds(2 * kStep + 0.1f);
  arriveNow(c);
  measured(c);
  seconds(kResult);
  // Speed 2 marks the walk back. Without this check the stuck flag below could be set during
  // another stage and the test would prove nothing.
  ASSERT_EQ(c->speed, 2) << "on the way back";
  c->speed = 0;
  c->isGoal = false;
  c->isGoal2 = true;
  // More than six times the 1.5 s after which the way there was planned again.
  seconds(10);
  EXPECT_TRUE(c->isGoal2) << "the way back just waits";
  EXPECT_EQ(c->state, st::physicalMeasure);
}

}  // namespace
