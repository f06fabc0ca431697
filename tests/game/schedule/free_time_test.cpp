// Free time: the outing draws, the hand-overs by kind and situation, and the teachers' comments.
#include <gtest/gtest.h>

#include "game/schedule/free_time_choices.h"
#include "game/vocab/clock_time.h"
#include "tests/game/schedule/routine_world.h"

namespace {

using test::RoutineWorld;
using FreeTimeRoutine = RoutineWorld;
using st = Character::st;

// The draws sit on the edges of the bands. Without the holiday flag 1499 still gives the cafe and
// 1500 the lift stop, then 2999 the lift stop and 3000 the shrine; with it the lift stop lasts up
// to 3999 and the shrine begins at 4000.
TEST_F(FreeTimeRoutine, OutingsAreDrawnByTheDayKind) {
  struct Case {
    int no;
    bool holiday;
    int draw, state;
  };
  const Case cases[] = {
      {6, true, 1800, st::busStop1},   {6, false, 1800, st::liftStop1}, {5, true, 1000, st::cafeMaid},
      {5, false, 1000, st::cafeMaid},  {5, false, 1499, st::cafeMaid},  {5, false, 1500, st::liftStop1},
      {6, false, 2999, st::liftStop1}, {6, false, 3000, st::shrine},    {6, true, 3999, st::liftStop1},
      {6, true, 4000, st::shrine},
  };
  for (const Case& k : cases) {
    // The table repeats the numbers 5 and 6, so each case gets a new world before person() is
    // called again.
    freshWorld();
    Character* c = person(k.no);
    EXPECT_EQ(free_time::outingState(*c, k.holiday, k.draw), k.state) << k.no << " " << k.draw;
  }
}

TEST_F(FreeTimeRoutine, HandOversBySituationAndKind) {
  struct Case {
    const char* what;
    int no, type;
    const char* held;
    bool evening;
    int state;
  };
  // Neighbouring cases separate the two keys of the choice: number 60 goes to different places by
  // its kind, while 68 and 66 share a kind and differ by number. The nurse is the counter-case,
  // whose state must still be free time after the step.
  const Case cases[] = {
      {"hair ticket", 5, kind::student, "HairTicket", false, st::barber},
      {"clothes ticket", 5, kind::student, "ClothUndoTicket", false, st::clothes},
      {"hairdresser", 60, kind::hairdresser, nullptr, false, st::barber},
      {"delinquent", 60, kind::badBoy, nullptr, false, st::bad},
      {"Divaz", 62, kind::divaz, nullptr, false, st::divaz},
      {"the clothes-shop keeper", 68, kind::naoko, nullptr, false, st::clothes},
      {"cafe staff", 66, kind::naoko, nullptr, false, st::cafeMaid},
      {"nurse in the evening stays", 56, kind::nurse, nullptr, true, st::freetime},
  };
  for (const Case& k : cases) {
    freshWorld();
    director.day = 1;
    director.datetime = k.evening ? at(19) : at(10);
    Character* c = person(k.no, k.type);
    if (k.held) {
      auto item = world->scene.create(k.held);
      made.push_back(item);
      c->holdItem = item;
    }
    dispatch(c, st::freetime);
    world->step();
    EXPECT_EQ(c->state, k.state) << k.what;
  }
}

// A passer-by whose walks to its target all end short tries three times, then draws another target
// instead of standing at the end of the walk for good.
TEST_F(FreeTimeRoutine, APasserByGivesUpATargetItNeverReaches) {
  director.datetime = at(10);
  Character* c = person(60, kind::crowd);
  c->money = 0;  // no cafe
  dispatch(c, st::freetime);
  world->step();
  const engine::Vec3 first = c->goalPos;
  int shortEnds = 0;
  // The limit of 900 frames, 30 s at 30 frames a second, ends the loop even if the target never
  // changes; the expectation after it then fails.
  for (int frame = 0; frame < 30 * 30 && c->goalPos == first; ++frame) {
    // A walk is marked only while neither end flag is set, and the routine clears isGoal2 when it
    // plans again. The counter therefore counts walks, not frames.
    if (!c->isGoal2 && !c->isGoal) {
      c->isGoal2 = true;  // every walk to this target ends short
      ++shortEnds;
    }
    world->step();
  }
  EXPECT_NE(c->goalPos, first) << "a new target after the third short end";
  EXPECT_EQ(shortEnds, 3);
}

TEST_F(FreeTimeRoutine, StudentsGoOutInTheEveningAndNeverToTheCafeWithoutMoney) {
  director.day = 2;
  director.datetime = at(18);
  Character* c = person(6);
  dispatch(c, st::freetime);
  world->step();
  EXPECT_TRUE(c->state == st::busStop1 || c->state == st::liftStop1 || c->state == st::shrine);

  director.datetime = at(10);
  int cafe = 0;
  // One draw proves little, so persons 7 and 8 take turns for 40 dispatches, and a single visit to
  // the cafe fails the test.
  for (int i = 0; i < 40; ++i) {
    Character* s = person(7 + i % 2);
    s->money = 149;
    s->hungry = 80;
    dispatch(s, st::freetime);
    cafe += s->state == st::cafe;
  }
  EXPECT_EQ(cafe, 0);
}

TEST_F(FreeTimeRoutine, TeachersTalkAboutTheBestAndTheWeakestStudent) {
  Character* a = person(5);
  Character* b = person(6);
  Character* c = person(7);
  a->inteli = 5;
  b->inteli = 30;
  c->inteli = 30;
  free_time::StudentsByIntelligence found = free_time::studentsByIntelligence();
  EXPECT_EQ(found.best, 6) << "the first of two equals";
  EXPECT_EQ(found.lowest, 5);
  // With 5, 5 and 4 nobody qualifies as best, which is reported as -1, while the lowest is still
  // found: person 7 with 4.
  b->inteli = 5;
  c->inteli = 4;
  found = free_time::studentsByIntelligence();
  EXPECT_EQ(found.best, -1) << "nobody above 5";
  EXPECT_EQ(found.lowest, 7);
}

TEST_F(FreeTimeRoutine, AGirlOutOfUniformChangesThroughTheTowel) {
  director.day = 1;
  director.datetime = at(10);
  Character* girl = person(5);
  girl->cosNo = 5;
  dispatch(girl, st::freetime);
  seconds(4.1f);  // 1 to 4 s to settle
  engine::SceneObject* locker = world->find("/SCHOOL_ALL/lockers/locker6");
  EXPECT_LT(glm::distance(girl->goalPos, locker->transform().position() + locker->transform().forward() * 0.5f), 0.3f);
  arrive(girl);
  seconds(6.2f);
  // Costume 4 is the stage in between, so it has to be checked before the next 6 s pass and the
  // uniform is back on.
  EXPECT_EQ(girl->cosNo, 4);
  seconds(6);
  EXPECT_TRUE(girl->isUniform(5));
  EXPECT_EQ(balloon(girl), "换上制服");
}

}  // namespace
