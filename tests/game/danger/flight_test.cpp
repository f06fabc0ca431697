// Witnesses who flee and pass the news on, and people who step out of the way of a danger.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/vocab/vehicles.h"
#include "tests/game/danger/crime_world.h"

namespace test {
namespace {

using st = Character::st;
using Flight = CrimeWorld;

// A witness of the player's killing at the gate's open ground, the player standing far ahead of it and
// somebody to tell close ahead.
struct Witnessed {
  // The one who flees. Its state and what it remembers are set by witnessing.
  Character* witness;
  // Stands 3 m ahead of the witness. Its kind decides whether it is told to run or given a report.
  Character* listener;
  // The one the witness remembers in deadNo. It is only remembered as dead; witnessing does not
  // kill it.
  Character* body;
};

// Sets up the flight directly, without acting out a killing, so each test starts at the moment the
// witness begins to run.
class WitnessFlight : public CrimeWorld {
 protected:
  Witnessed witnessing(int listenerKind, int culprit) {
    Character& witness = at(kind::student, 0, 0);
    Character& listener = at(listenerKind, 0, 3);
    Character& body = at(kind::student, 3, -3);
    place(*me, 0, 25);
    witness.murderNo = culprit;
    witness.deadNo = body.no;
    witness.state = st::escape;
    // Starts the state from the values set above, so it has to come last: the culprit, the body
    // and the state must already be in place.
    witness.newGoal();
    return {&witness, &listener, &body};
  }
};

TEST_F(WitnessFlight, AStudentMetOnTheWayIsToldToRunFromTheCulprit) {
  const Witnessed w = witnessing(kind::student, people::player);
  // Up to 300 frames, or 10 s, for the witness to reach the listener. The checks that follow look
  // at the very frame in which the news is passed on.
  ASSERT_TRUE(stepUntil([&] { return w.listener->state == st::escape; }, 300));
  EXPECT_EQ(w.listener->murderNo, people::player);
  EXPECT_EQ(w.listener->deadNo, w.body->no);
  // Names are asked of the witness because the texts use what this person calls the others.
  const std::string culprit = w.witness->getName(people::player);
  EXPECT_EQ(balloon(*w.witness), culprit + "逃跑");
  EXPECT_EQ(message(), w.witness->getName(w.witness->no) + "说" + w.witness->getName(w.listener->no) + "叫他逃跑");
  ASSERT_TRUE(stepUntil([&] { return w.witness->state != st::escape; }, 60)) << "the news is passed on once";
  EXPECT_EQ(w.witness->state, st::freetime);
}

TEST_F(WitnessFlight, ATeacherMetOnTheWayGetsTheReportAndGoesAfterTheCulprit) {
  const Witnessed w = witnessing(kind::classTeacher, people::player);
  ASSERT_TRUE(stepUntil([&] { return w.listener->state == st::gotoCapture; }, 300));
  // The teacher remembers two people: the witness as the one who reported and the player as the
  // culprit to go after.
  EXPECT_EQ(w.listener->reportNo, w.witness->no);
  EXPECT_EQ(w.listener->murderNo, people::player);
  EXPECT_EQ(w.listener->captureReason, 0);
  EXPECT_EQ(balloon(*w.witness), w.witness->getFname(w.listener->no) + "老师!不得了!");
  // A little over 4 s later the second line has replaced the first. Only after that is the witness
  // expected to leave the flight.
  world->step(4 * 30 + 2);
  EXPECT_EQ(balloon(*w.witness), w.witness->getName(people::player) + "击败他！");
  ASSERT_TRUE(stepUntil([&] { return w.witness->state != st::escape; }, 60));
  EXPECT_EQ(w.witness->state, st::freetime);
}

TEST_F(WitnessFlight, AWitnessOfABodyReportsItToAnOfficerOnlyWhenTheBodyIsAnOfficer) {
  for (const int bodyKind : {kind::vuruzu, kind::student}) {
    SCOPED_TRACE(bodyKind);
    freshWorld();
    Character& witness = at(kind::student, 0, 0);
    Character& officer = at(kind::vuruzu, 0, 3);
    Character& body = at(bodyKind, 2, 8);  // the witness stares at it, the officer in view
    place(*me, 0, 25);
    // Only a body is remembered and no culprit, which sets this flight apart from those prepared
    // by witnessing.
    witness.deadNo = body.no;
    witness.state = st::escape;
    witness.newGoal();
    // The officer reacts only to the death of one of its own kind. The witness says the same line
    // and ends its flight in both cases, so the difference shows on the officer alone.
    const bool listens = bodyKind == kind::vuruzu;
    ASSERT_TRUE(stepUntil([&] { return witness.state != st::escape; }, 400));
    EXPECT_EQ(officer.state == st::gotoAccident, listens);
    EXPECT_EQ(officer.deadNo, listens ? body.no : -1);
    EXPECT_EQ(balloon(witness), witness.getName(body.no) + "先生被击败了！");
  }
}

TEST_F(WitnessFlight, AWitnessWhoSawNothingSaysSoAndGoesBackToFreeTime) {
  Character& witness = at(kind::student, 0, 0);
  // Neither a culprit nor a body is set. The error is logged by newGoal itself, before any step,
  // and the state must still come to an end.
  witness.state = st::escape;
  witness.newGoal();
  EXPECT_TRUE(engine::log::contains("stateEscape error"));
  ASSERT_TRUE(stepUntil([&] { return witness.state != st::escape; }, 200));
  EXPECT_EQ(witness.state, st::freetime);
}

TEST_F(Flight, StepsAsideWithNobodyToAvoidAndGoesBackToFreeTime) {
  Character& c = at(kind::student, 0, 0);
  c.targetNo = -1;
  c.state = st::escape2;
  c.newGoal();
  EXPECT_TRUE(engine::log::contains("escape2 target<0"));
  const engine::Vec3 from = c.transform().position();
  ASSERT_TRUE(stepUntil([&] { return c.state != st::escape2; }, 200)) << "not left standing in the flight";
  EXPECT_EQ(c.state, st::freetime);
  // With nobody to avoid, the person still moves only a short way aside and does not run off.
  EXPECT_LE(engine::distance(from, c.transform().position()), 3.5f);
}

TEST_F(Flight, AFastVehicleRunsOverWhoStepsAside) {
  // The limits themselves do not hurt: a scooter needs more than 3 and a car more than 2. The
  // vehicles from the bicycle to the open car do no harm even at 9, and with the gate closed
  // neither does a fast scooter.
  const struct {
    const char* why;
    int mobileNo;
    float speed;
    int victimKind;
    bool gateOpen, hurt;
  } table[] = {
      {"scooter at 3", vehicle::scooter, 3, kind::student, true, false},
      {"scooter above 3", vehicle::scooter, 3.1f, kind::student, true, true},
      {"motorbike above 3", vehicle::motorbike, 4, kind::student, true, true},
      {"jeep above 2", vehicle::jeep, 2.1f, kind::student, true, true},
      {"car at 2", vehicle::car, 2, kind::student, true, false},
      {"car above 2", vehicle::car, 3, kind::student, true, true},
      {"car above 2, a teacher", vehicle::car, 3, kind::classTeacher, true, true},
      {"bicycle", vehicle::mountainBike, 9, kind::student, true, false},
      {"yacht", vehicle::yacht, 9, kind::student, true, false},
      {"helicopter", vehicle::helicopter, 9, kind::student, true, false},
      {"open car", vehicle::openCar, 9, kind::student, true, false},
      {"content gate closed", vehicle::scooter, 9, kind::student, false, false},
  };
  float studentLoss = 0, teacherLoss = 0;
  for (const auto& row : table) {
    SCOPED_TRACE(row.why);
    freshWorld();
    Main::iOS = !row.gateOpen;  // on iOS the gate opens only after many plays
    Character& driver = at(kind::badBoy, 0, 2, 1);
    Character& c = at(row.victimKind, 0, 0);
    c.hp = c.hpMax = 100;
    // No cool-down may be running, or a hit that is due would not land.
    c.timer3 = 0;
    driver.isMobile = true;
    driver.mobileNo = row.mobileNo;
    driver.speed = row.speed;
    c.targetNo = driver.no;
    c.state = st::escape2;
    c.newGoal();
    // Checked straight after newGoal with no step between, so the run-over happens as the state
    // begins and not through a collision.
    EXPECT_EQ(c.hp < 100, row.hurt);
    EXPECT_EQ(driver.nowMurder, row.hurt);
    if (!row.hurt) {
      EXPECT_EQ(balloon(c), "危险");  // the hurt cry out instead
    }
    // Keeps the health lost in the two car rows that hurt, one with a student and one with a
    // teacher, for the comparison after the loop.
    if (row.mobileNo == vehicle::car && row.hurt)
      (row.victimKind == kind::student ? studentLoss : teacherLoss) = 100 - c.hp;
  }
  // 40 against 5 is a factor of 8. Comparing the two losses leaves out any factor that both hits
  // share.
  EXPECT_FLOAT_EQ(teacherLoss * 8, studentLoss) << "staff are hit with damage 5, others with 40";
}

TEST_F(Flight, ASwingingWeaponFreezesTheWitnessBeforeItStepsAside) {
  Character& danger = at(kind::badBoy, 0, 2, 1);
  Character& c = at(kind::student, 0, 0);
  danger.nowSwing = true;
  danger.timer4 = 10;  // the swing is still seen
  c.targetNo = danger.no;
  c.state = st::escape2;
  c.newGoal();
  EXPECT_EQ(balloon(c), "危险");
  EXPECT_TRUE(c.freeze);
  // Still frozen after 60 frames, or 2 s, and free after 92, or 3.07 s, so the freeze ends
  // somewhere between the two.
  world->step(2 * 30);
  EXPECT_TRUE(c.freeze);
  world->step(32);
  EXPECT_FALSE(c.freeze);
  ASSERT_TRUE(stepUntil([&] { return c.state != st::escape2; }, 200));
  EXPECT_EQ(c.state, st::freetime);
}

TEST_F(Flight, AZombieMakesTheWitnessCryOutAndRun) {
  Character& zombie = at(kind::zombieMan, 0, 4);
  Character& c = at(kind::student, 0, 0);
  c.targetNo = zombie.no;
  c.state = st::escape2;
  c.newGoal();
  EXPECT_EQ(balloon(c), "是僵尸。");
  EXPECT_TRUE(c.freeze);
  // The fright at a zombie is over within 32 frames, about 1.07 s, sooner than the one at a
  // weapon.
  world->step(32);
  EXPECT_FALSE(c.freeze);
  EXPECT_EQ(c.goalNo, -1);
}

// Sent elsewhere while it stands frozen at the sight of a danger (the lessons end, say), the witness
// is let go, and its next state gets going.
TEST_F(Flight, AWitnessSentElsewhereWhileFrozenIsLetGo) {
  for (bool zombie : {true, false}) {
    SCOPED_TRACE(zombie);
    freshWorld();
    // The same two dangers as in the tests above, at the same distances: a zombie 4 m away or a
    // swung weapon 2 m away.
    Character& danger = at(zombie ? kind::zombieMan : kind::badBoy, 0, zombie ? 4 : 2, 1);
    Character& c = at(kind::student, 0, 0);
    danger.nowSwing = !zombie;
    danger.timer4 = 10;
    c.targetNo = danger.no;
    c.state = st::escape2;
    c.newGoal();
    // The case means nothing unless the witness is frozen when the new state arrives.
    ASSERT_TRUE(c.freeze);
    c.state = st::freetime;
    c.newGoal();
    // One frame is far less than either freeze lasts by itself, so being free now is due to the
    // change of state.
    world->step();
    EXPECT_FALSE(c.freeze);
    const engine::Vec3 from = c.transform().position();
    // Being let go is not enough. The witness must really move within 10 s, which it could not do
    // if the new state had been lost during the freeze.
    EXPECT_TRUE(stepUntil([&] { return engine::distance(c.transform().position(), from) > 0.5f; }, 300))
        << "walks off in free time";
  }
}

}  // namespace
}  // namespace test
