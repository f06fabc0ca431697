/*
 * Lets students, a clerk, teachers and a principal choose free-time goals in a small populated
 * school and checks where each choice leads. Seats go through two tables on main that the persons
 * share: FreeSeats[i] holds the number of the person who reserved seat i, sittingSeat[i] that of
 * the one sitting there, and -1 means nobody. A choice writes the reservation, updateSeat turns it
 * into a seated mark, and a later choice may drop both. Random choices are repeated hundreds of
 * times, with the reservations emptied before each round.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/random.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "tests/game/director/population_fixture.h"
#include "tests/game/person/person_world.h"

namespace test {
namespace {

constexpr int kSeats = 37;

class FreeTimeGoals : public PopulationTest {
 protected:
  // The tables are emptied after the step, so nothing reserved during it survives. The seed comes
  // last, so a test's draws do not depend on how many the set-up used.
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PopulationTest::makeWorld());
    populate(3);
    world->step();
    main->FreeSeats.assign(kSeats, -1);
    main->sittingSeat.assign(kSeats, -1);
    engine::Random::seed(7);
  }
  engine::SceneObject* seat(int i) { return world->find("/School/FreeSeat/Chair (" + std::to_string(i) + ")"); }
  // Returns the lowest seat holding this number, or -1 if there is none. A reservation left from
  // an earlier round could hide the new one, hence clearSeats in the loops below.
  int reservedSeatOf(int no) {
    for (int i = 0; i < kSeats; ++i)
      if (main->FreeSeats[i] == no) return i;
    return -1;
  }
  void clearSeats() { std::fill(main->FreeSeats.begin(), main->FreeSeats.end(), -1); }
};

TEST_F(FreeTimeGoals, FullSeatsFallBackToTheDesk) {
  Character& c = person(1);
  // Takes seats 0 to 10 for a number outside the three people populated here. Seats 11 to 36 stay
  // free, yet the desk must be chosen, because in this state the choice stops at seat 10.
  for (int i = 0; i < 11; ++i) main->FreeSeats[i] = 40;
  c.state = ScheduleStates::freetime;
  c.chooseFreeSeat();
  EXPECT_EQ(c.goal.get(), Main::studentChair.at(1).get());
  EXPECT_EQ(reservedSeatOf(1), -1);

  // One seat left: it is the one reserved, and a stale sitter on it is cleared.
  main->FreeSeats[7] = -1;
  main->sittingSeat[7] = 33;
  c.chooseFreeSeat();
  EXPECT_EQ(c.goal.get(), seat(7));
  EXPECT_EQ(main->FreeSeats[7], 1);
  EXPECT_EQ(main->sittingSeat[7], -1);
}

// The shop rush widens the free-time choice to seats 0..26 and the seat after buying to 0..30.
TEST_F(FreeTimeGoals, SeatRangesFollowTheShopState) {
  Character& c = person(1);
  const struct Case {
    int state;
    bool afterShopping;
    int highest;
  } cases[] = {{ScheduleStates::freetime, false, 10},
               {ScheduleStates::gotoShop, false, 26},
               {ScheduleStates::freetime, true, 10},
               {ScheduleStates::gotoShop, true, 30}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.state) + (k.afterShopping ? " after shopping" : " free time"));
    c.state = k.state;
    int highest = -1;
    // Testing the maximum for equality checks both sides of the range: 26 fails if one draw goes
    // beyond it, and also if 400 rounds never reach the top seat.
    for (int i = 0; i < 400; ++i) {
      clearSeats();
      c.goal = {};
      if (k.afterShopping) c.getSeat();
      else
        c.chooseFreeSeat();
      const int s = reservedSeatOf(1);
      ASSERT_GE(s, 0);
      EXPECT_EQ(c.goal.get(), seat(s));
      highest = std::max(highest, s);
    }
    EXPECT_EQ(highest, k.highest);
  }
}

TEST_F(FreeTimeGoals, FarReservationsAreReleasedAtTheNextChoice) {
  Character& clerk = spawnAs(3, kind::clerk);
  world->step();
  for (float away : {2.5f, 1.9f}) {
    SCOPED_TRACE(away);
    main->FreeSeats[4] = 3;
    main->sittingSeat[4] = 3;
    clerk.transform().setPosition(seat(4)->transform().position() + engine::Vec3(away, 0, 0));
    clerk.getFreeTimeGoal();
    const bool kept = away < 2;
    EXPECT_EQ(main->FreeSeats[4], kept ? 3 : -1);
    EXPECT_EQ(main->sittingSeat[4], kept ? 3 : -1);
    EXPECT_EQ(nameOf(clerk.goal), "shopChair");
  }
}

TEST_F(FreeTimeGoals, SittingDownMarksOnlyOwnReservations) {
  Character& c = person(1);
  main->FreeSeats[2] = 1;
  main->FreeSeats[5] = 0;
  c.updateSeat();
  EXPECT_EQ(main->sittingSeat[2], 1);
  EXPECT_EQ(main->sittingSeat[5], -1);
}

TEST_F(FreeTimeGoals, NeighbourScoresAverageOverTheWholeRange) {
  Character& c = person(1);
  c.reputation.assign(70, 0);
  c.reputation[0] = 55;
  c.reputation[2] = 200;
  main->FreeSeats[3] = 0;  // reserved, nobody seated yet
  main->FreeSeats[6] = 1;  // this person's own seat never counts
  main->sittingSeat[6] = 1;
  main->FreeSeats[8] = 2;  // the seat being judged is left out
  // The divisor stays 11 for seats 0 to 10, however many are empty or skipped. Judging seat 8
  // leaves only the 55 for person 0 on seat 3, so 55 / 11 = 5, while sumSeatEvalNow counts people
  // seated and still gives 0. Judging seat 0 also takes in the 200 for person 2 on seat 8.
  EXPECT_FLOAT_EQ(c.sumSeatEval(8, 0, 10), 5);
  EXPECT_FLOAT_EQ(c.sumSeatEvalNow(8, 0, 10), 0);
  main->sittingSeat[3] = 0;
  EXPECT_FLOAT_EQ(c.sumSeatEvalNow(8, 0, 10), 5);
  EXPECT_FLOAT_EQ(c.sumSeatEval(0, 0, 10), 255.0f / 11);
}

TEST_F(FreeTimeGoals, ShopsSellOnlyTheirFoods) {
  Character& c = person(1);
  std::set<int> sold;
  for (int i = 0; i < 25; ++i)
    if (c.isBuyFood(i)) sold.insert(i);
  EXPECT_EQ(sold, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 16, 17, 18, 19, 20}));
}

TEST_F(FreeTimeGoals, StaffGoToTheirFixedPlaces) {
  populate(56);
  world->step();
  // Persons 48 to 53 take six chairs in order. The first chair's path has no number, so 48 gets
  // "Chair" and 50 gets "Chair (2)".
  for (int k = 0; k < 6; ++k) {
    Character& teacher = person(48 + k);
    teacher.getFreeTimeGoal();
    const std::string chair =
        k == 0 ? "/School/TeacherRoom/Chair" : "/School/TeacherRoom/Chair (" + std::to_string(k) + ")";
    EXPECT_EQ(teacher.goal.get(), world->find(chair));
  }
  Character& clerk = person(54);
  clerk.getFreeTimeGoal();
  EXPECT_EQ(clerk.goal.get(), world->find("/School/shopChair"));
  // A kind-1 person who teaches no class keeps whatever goal it had.
  Character& stray = person(0);
  stray.type = kind::classTeacher;
  stray.goal = world->find("/School/shop2");
  stray.getFreeTimeGoal();
  EXPECT_EQ(stray.goal.get(), world->find("/School/shop2"));
}

TEST_F(FreeTimeGoals, MenNeverChooseTheWomensToilet) {
  Character& c = person(1);
  // An empty toilet03 would equal an empty goal in the count below and pass for a visit.
  ASSERT_TRUE(c.toilet03);
  for (int sex : {1, 0}) {
    SCOPED_TRACE(sex);
    c.sex = sex;
    c.power = 100;
    c.lover = -1;
    int toilet = 0;
    for (int i = 0; i < 300; ++i) {
      clearSeats();
      c.getFreeTimeGoal();
      toilet += c.goal.get() == c.toilet03.get();
    }
    if (sex == 1) EXPECT_EQ(toilet, 0);
    else
      EXPECT_GT(toilet, 5);
  }
}

// Students get a fresh spread at a way point; the principal keeps what the dispatcher set.
TEST_F(FreeTimeGoals, WayPointSpreadByKind) {
  Character& student = person(1);
  student.power = 100;
  Character& principal = spawnAs(3, kind::principal);
  world->step();
  std::set<std::string> wayPoints = {"way", "way2", "way3", "way4", "way5"};
  int studentWays = 0, principalWays = 0;
  for (int i = 0; i < 200; ++i) {
    clearSeats();
    // 9 lies far outside the 0.5 spread, so a bias that was not rewritten shows up at the next way
    // point.
    student.goalBias = engine::Vec3(9, 9, 9);
    student.getFreeTimeGoal();
    if (wayPoints.count(nameOf(student.goal))) {
      ++studentWays;
      EXPECT_LE(std::abs(student.goalBias.x), 0.5f);
      EXPECT_EQ(student.goalBias.y, 0);
      EXPECT_LE(std::abs(student.goalBias.z), 0.5f);
    }
    principal.goalBias = engine::Vec3(9, 0, 9);
    principal.getFreeTimeGoal();
    principalWays += wayPoints.count(nameOf(principal.goal)) > 0;
    EXPECT_EQ(principal.goalBias, engine::Vec3(9, 0, 9));
  }
  EXPECT_GT(studentWays, 20);
  EXPECT_GT(principalWays, 60);
}

// A tired student with a lover goes to the lover about 30 % of the time, else looks for a seat.
TEST_F(FreeTimeGoals, TiredLoverEitherSeeksTheLoverOrASeat) {
  Character& c = person(1);
  ASSERT_TRUE(c.fukidasi);
  c.power = 25;
  c.lover = 0;
  int toLover = 0;
  for (int i = 0; i < 300; ++i) {
    clearSeats();
    // A 0 left from the round before would count as another visit to the lover, who is person 0.
    // The limits below allow 20 to 40 % of the 300 rounds.
    c.goalNo = -1;
    c.getFreeTimeGoal();
    if (c.goalNo == 0) {
      ++toLover;
      EXPECT_EQ(c.fukidasi->text(), "我爱一个人");
    } else {
      EXPECT_EQ(c.fukidasi->text(), "我累了");
      EXPECT_EQ(c.goal.get(), seat(reservedSeatOf(1)));
    }
  }
  EXPECT_GT(toLover, 60);
  EXPECT_LT(toLover, 120);
}

}  // namespace
}  // namespace test
