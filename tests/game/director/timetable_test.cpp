/*
 * Calls the director's timetable steps by hand on a small cast and checks the state, next state
 * and goal people are left with. The first tests cover the guard on new goals and the class
 * numbers; the later ones use SchoolDayTest, which adds a student of class 2, a class teacher, the
 * clerk, the nurse and a bad boy. A test first sets the states, flags or clock that matter and
 * then makes the call, because the outcome depends on what a person was doing before. People are
 * addressed by number: 48 is the first class teacher, 54 the clerk, 56 the nurse and 61 the bad
 * boy.
 */
#include <set>

#include "engine/scene/scene.h"
#include "game/vocab/activities.h"
#include "game/vocab/clock_time.h"
#include "tests/game/director/clock_fixture.h"

namespace test {
namespace {

using st = ScheduleStates;

// Who the guard lets through: each case prepares a fresh person 0 and says whether it is switched.
TEST_F(ClockTest, GuardedGoalRefusesWhoMustNotBeInterrupted) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas below can capture nothing and get both people as
    // arguments.
    void (*prepare)(Character& c, Character& player);
    bool switched;
  };
  // Two contrasts mark the edges of the guard. escape2 lets the new goal through where escape
  // refuses it, and freeze or being carried lets it through alone but not together. isDakko holds
  // the number of the person carried, so 0 means person 0 and -1 means nobody.
  const Case cases[] = {
      {"fleeing in escape2", [](Character& c, Character&) { c.state = st::escape2; }, true},
      {"fleeing to report", [](Character& c, Character&) { c.state = st::escape; }, false},
      {"going to an accident", [](Character& c, Character&) { c.state = st::gotoAccident; }, false},
      {"going to capture", [](Character& c, Character&) { c.state = st::gotoCapture; }, false},
      {"no state yet", [](Character& c, Character&) { c.state = -1; }, true},
      {"frozen, nobody carries", [](Character& c, Character&) { c.freeze = true; }, true},
      {"carried, not frozen", [](Character&, Character& p) { p.isDakko = 0; }, true},
      {"frozen in the player's arms",
       [](Character& c, Character& p) {
         c.freeze = true;
         p.isDakko = 0;
       },
       false},
      {"asleep", [](Character& c, Character&) { c.sleep = true; }, false},
      {"dead", [](Character& c, Character&) { c.isDead = true; }, false},
      {"gone", [](Character& c, Character&) { c.isExit = true; }, false},
  };
  const engine::Ref<engine::SceneObject> desk = engine::find("/WayPoint/Spawn");
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Character& c = person(0);
    Character& p = person(people::player);
    // The cases share one person, so whatever a case may set is put back first. goalNo gets 7 as a
    // marker: an accepted call turns it into -1, a refused one must leave it.
    c.state = st::freetime;
    c.freeze = c.sleep = c.isDead = c.isExit = false;
    c.goal = {};
    c.goalNo = 7;
    p.isDakko = -1;
    k.prepare(c, p);
    // Taken after prepare, which may itself set the state: the escape case has to end in escape,
    // not in freetime.
    const int stateBefore = c.state;
    c.newGoal0(st::idle, desk);
    if (k.switched) {
      EXPECT_EQ(c.state, st::idle);
      EXPECT_EQ(c.goal.get(), desk.get());
      EXPECT_EQ(c.goalNo, -1);
    } else {
      EXPECT_EQ(c.state, stateBefore);
      EXPECT_FALSE(c.goal);
      EXPECT_EQ(c.goalNo, 7);
    }
  }
  person(people::player).isDakko = -1;
}

// The same call is made twice with only Auto changed in between, so the flag alone accounts for
// the different result. An empty goal is enough, since only the state is compared.
TEST_F(ClockTest, GuardedGoalMovesThePlayerOnlyUnderAutoPlay) {
  Character& p = person(people::player);
  p.state = st::freetime;
  p.newGoal0(st::idle, {});
  EXPECT_EQ(p.state, st::freetime);
  Main::Auto = true;
  p.newGoal0(st::idle, {});
  EXPECT_EQ(p.state, st::idle);
}

TEST_F(ClockTest, ClassNumbersByPersonNumber) {
  add(3, kind::student);
  add(people::firstClassTeacher, kind::classTeacher);
  add(53, kind::classTeacher);
  add(people::clerk, kind::clerk);
  add(people::lecturer, kind::lecturer);
  // The students' numbers match eight to a class: 39 / 8 + 1 = 5 and 40 / 8 + 1 = 6. Class
  // teachers count from 48, which gives 1 for 48 and 6 for 53. Numbers 54 and 64 follow neither
  // pattern.
  const std::pair<int, int> cases[] = {{0, 1},  {7, 1},  {8, 2},  {39, 5}, {40, 6},
                                       {47, 6}, {48, 1}, {53, 6}, {54, 6}, {64, 7}};
  for (auto [no, cls] : cases) EXPECT_EQ(main->getMyClassNo(no), cls) << "person " << no;
}

class SchoolDayTest : public ClockTest {
 protected:
  void makeWorld() override {
    // A failed ASSERT leaves only the function it stands in. Without this wrapper the lines below
    // would go on adding people to a half-built world.
    ASSERT_NO_FATAL_FAILURE(ClockTest::makeWorld());
    add(8, kind::student);                               // class 2
    add(people::firstClassTeacher, kind::classTeacher);  // teaches class 1
    add(people::clerk, kind::clerk);
    add(people::nurse, kind::nurse);
    add(61, kind::badBoy);
  }
};

TEST_F(SchoolDayTest, LunchSendsEveryoneButTheClerkToTheShop) {
  setTime(0, at(11, 30), 5, st::finStudy);
  person(8).state = st::waitShop;
  // Set beforehand so that the 0 expected later is the work of lunchTime and not a default.
  person(48).taikuNo = activity::karate;
  for (int n : {people::firstClassTeacher, people::nurse}) {  // hungry and paid up, so still on the way
    person(n).money = 500;
    person(n).hungry = 50;
  }
  main->lunchTime();
  EXPECT_EQ(main->state, st::gotoShop);
  EXPECT_EQ(person(8).state, st::waitShop);  // already queueing
  EXPECT_EQ(person(48).state, st::gotoShop);
  EXPECT_EQ(person(48).taikuNo, 0);
  EXPECT_EQ(person(48).goal.get(), engine::find("/School/shop2").get());
  EXPECT_NE(person(54).state, st::gotoShop);
  EXPECT_EQ(person(56).state, st::gotoShop);
  EXPECT_EQ(person(61).state, -1);  // the delinquents keep to themselves at lunch
}

TEST_F(SchoolDayTest, LessonSendsAllButThePhysicalEducationClassToTheirDesks) {
  setTime(0, at(8), 1, st::gotoSchool);
  main->GotoClassRoom();
  EXPECT_EQ(main->state, st::gotoClassRoom);
  EXPECT_EQ(person(61).state, st::bad);
  EXPECT_EQ(person(54).state, st::gotoClassRoom);
  EXPECT_EQ(person(54).goal.get(), main->getMyDesk(54).get());
  // The student of class 2 either has a lesson at its desk or physical education.
  EXPECT_TRUE(person(8).state == st::gotoClassRoom || person(8).state == st::gotoLocker);
  // Which class has physical education is not fixed here, so both outcomes pass, but a person sent
  // to the locker must also carry an activity number.
  if (person(8).state == st::gotoLocker) {
    EXPECT_NE(person(8).taikuNo, 0);
  }
  // Repeated calls while the lesson holds change nothing.
  person(54).state = st::freetime;
  main->GotoClassRoom();
  EXPECT_EQ(person(54).state, st::freetime);
}

TEST_F(SchoolDayTest, PhysicalEducationSendsOneClassToChange) {
  // The first argument counts classes from 0, one less than getMyClassNo returns: 1 means class 2,
  // with person 8, and 0 means class 1, with persons 0 and 1. The second is the activity number
  // that ends up in taikuNo.
  main->TaikuClass(1, 2);  // class 2 swims
  EXPECT_EQ(person(8).state, st::gotoLocker);
  EXPECT_EQ(person(8).taikuNo, 2);
  EXPECT_EQ(person(0).state, -1);
  main->TaikuClass(0, 10);  // tea ceremony for class 1: seats in number order, the teacher free
  EXPECT_EQ(person(0).mySadohNo, 0);
  EXPECT_EQ(person(1).mySadohNo, 1);
  EXPECT_EQ(person(48).state, st::freetime);
  EXPECT_EQ(person(48).taikuNo, 10);
}

TEST_F(SchoolDayTest, EndOfLessonRewardsThePlayerAtItsDesk) {
  auto desk = main->getMyDesk(2);
  ASSERT_TRUE(desk);
  // The player is placed exactly on its desk, because the reward is for being there when the
  // lesson ends.
  Main::ch[people::player]->transform().setPosition(desk->transform().position());
  person(48).state = st::gotoClassRoom;
  person(61).state = st::freetime;
  const float before = person(people::player).inteli;
  // Stands for a lesson under way without calling GotoClassRoom, which would hand out states and
  // goals of its own.
  main->state = st::gotoClassRoom;
  main->FreeTime();
  EXPECT_EQ(main->state, st::finStudy);
  EXPECT_FLOAT_EQ(person(people::player).inteli, before + 5);
  EXPECT_EQ(main->mis1.locked[1], 1);
  EXPECT_NE(person(48).state, st::gotoClassRoom);  // the lesson ended for the teacher
  EXPECT_EQ(person(61).state, st::bad);
  main->FreeTime();  // again within the half hour: nothing more
  // before still dates from ahead of the first call, so a second reward would show up as + 10.
  EXPECT_FLOAT_EQ(person(people::player).inteli, before + 5);
}

// Three cases are set up side by side: a student dead and gone, a teacher dead, and a classmate
// who merely went home. The teacher's money starts at 200, so the 1500 afterwards shows that
// revival also refills it.
TEST_F(SchoolDayTest, MorningBringsBackTheLivingAndRevivesStaffOnly) {
  Character& student = person(8);
  student.isDead = student.isExit = true;
  Character& teacher = person(48);
  teacher.isDead = true;
  teacher.money = 200;
  Character& leftHome = person(1);
  leftHome.isExit = true;
  setTime(0, at(7), 0, st::afterSchool);
  main->GotoSchool();
  EXPECT_EQ(main->state, st::gotoSchool);
  EXPECT_TRUE(student.isDead);
  EXPECT_TRUE(student.isExit);  // a dead person stays down
  EXPECT_FALSE(leftHome.isExit);
  EXPECT_EQ(leftHome.state, st::gotoGate);
  EXPECT_FALSE(teacher.isDead);
  EXPECT_EQ(teacher.state, st::gotoGate);
  EXPECT_EQ(teacher.money, 1500);
  const engine::Vec3 p = Main::ch[48]->transform().position();
  // People return at either of two spawn points and the test does not fix which, so being close to
  // one of them is enough.
  EXPECT_TRUE(engine::distance(p, main->Spawn->transform().position()) < 0.01f ||
              engine::distance(p, main->Spawn2->transform().position()) < 0.01f);
}

TEST_F(SchoolDayTest, EveningAndNightSendPeopleHome) {
  person(8).state = st::sea;
  main->AfterSchool2();
  EXPECT_EQ(main->state, st::afterSchool);
  // From the sea the way home leads over the bus stop, so the real destination waits in nextState.
  EXPECT_EQ(person(8).state, st::busStop2);
  EXPECT_EQ(person(8).nextState, st::afterSchool);
  EXPECT_TRUE(person(8).isUniform(8));
  EXPECT_EQ(person(48).state, st::afterSchool);

  // These states are given after the call home, to show that checkAfterSchool catches people who
  // have taken up something else since. At 21:00 it leaves the cafe visit alone but cuts short
  // free time, the club, skiing and the lift.
  person(48).state = st::freetime;
  person(56).state = st::cafe;
  person(8).state = st::toGardeningClub;  // came from the lockers after the call home
  main->datetime = at(21);
  main->checkAfterSchool();
  EXPECT_EQ(person(48).state, st::afterSchool);
  EXPECT_EQ(person(56).state, st::cafe);
  EXPECT_EQ(person(8).state, st::afterSchool);
  person(8).state = st::ski;
  person(48).state = st::liftStop1;
  main->checkAfterSchool();
  EXPECT_EQ(person(8).state, st::afterSchool) << "the ski loop has no end of its own";
  EXPECT_EQ(person(48).state, st::afterSchool);
  person(48).state = st::freetime;
  // The same free time is left untouched at noon, so it is the clock that decides and not the
  // state alone.
  main->datetime = at(12);
  main->checkAfterSchool();
  EXPECT_EQ(person(48).state, st::freetime);
}

TEST_F(SchoolDayTest, HolidaysSendPeopleOnOutings) {
  const std::set<int> outings = {st::shrine, st::cafe, st::library, st::busStop1, st::liftStop1};
  person(8).clubNo = activity::none;
  // This world has no outing places: an outing's routine would give up at once. Iced, the two keep
  // the state the holiday gives them.
  person(8).isIced = person(48).isIced = true;
  main->holiday();
  EXPECT_EQ(person(54).state, st::freetime);  // clerk and nurse stay in free time
  EXPECT_EQ(person(56).state, st::freetime);
  EXPECT_EQ(person(61).state, -1);
  EXPECT_TRUE(outings.count(person(8).state)) << person(8).state;
  EXPECT_TRUE(outings.count(person(48).state)) << person(48).state;

  // From the sea, a place in town is reached by the bus back.
  for (int i = 0; i < 20; ++i) {
    // The outing can differ from call to call, hence the twenty rounds. Both fields are reset in
    // each, so that the person starts from the sea again and a nextState left by the round before
    // cannot satisfy the check.
    person(8).state = st::sea;
    person(8).nextState = -1;
    main->holiday();
    const int s = person(8).state;
    ASSERT_TRUE(s == st::busStop2 || s == st::liftStop1) << s;
    if (s == st::busStop2) {
      EXPECT_TRUE(outings.count(person(8).nextState));
    }
  }
}

TEST_F(SchoolDayTest, NextDayPutsEveryoneOnTheWayToSchool) {
  main->env1.playCount = 1;
  person(48).isExit = true;
  person(8).isDead = true;
  setTime(4, at(19, 26) + 40, 11, st::afterSchool);
  main->NextDay();
  EXPECT_EQ(main->day, 5);
  // The clock counts seconds from midnight: 7 * 3600 = 25200, seven in the morning.
  EXPECT_EQ(main->datetime, 25200);
  EXPECT_EQ(main->timeSchedule, 0);
  EXPECT_EQ(main->state, st::gotoSchool);
  EXPECT_FALSE(person(48).isExit);
  EXPECT_EQ(person(48).state, st::gotoGate);
  EXPECT_NE(person(8).state, st::gotoGate);
  EXPECT_LT(engine::distance(Main::ch[people::player]->transform().position(),
                             engine::find("/WayPoint/SpawnP")->transform().position()),
            0.01f);
}

}  // namespace
}  // namespace test
