// Chasers who catch their culprit: the player's capture ends the game, a computer-driven culprit is
// held 10 s; the police shoot, students and delinquents strike.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "tests/game/danger/crime_world.h"

namespace test {
namespace {

using st = Character::st;
using Capture = CrimeWorld;

// Puts the chaser into the capture state by hand. The culprit's number, the reason and the state
// must be set before newGoal, which acts on them at once: some tests read the chaser's opening
// call right after this returns, without a step.
void chase(Character& chaser, int culprit, int reason) {
  chaser.murderNo = culprit;
  chaser.captureReason = reason;
  chaser.goal = {};
  chaser.goalNo = culprit;
  chaser.state = st::gotoCapture;
  chaser.newGoal();
}

// The hold shows as a flag of the animator; a person without one counts as not apprehended.
bool apprehended(const Character& c) { return c.anim && c.anim->getBool("APPREHENDED"); }

TEST_F(Capture, ATeacherReachingThePlayerEndsTheGameWithItsReason) {
  Character& teacher = at(kind::classTeacher, 0, 0);
  place(*me, 0, 3);
  chase(teacher, people::player, 1);
  EXPECT_EQ(balloon(teacher), "等等ー\n" + teacher.getLname(people::player));
  world->step(2 * 30);
  EXPECT_FALSE(Main::isGameOver) << "the chaser stands 3 s before it sets off";
  // 300 frames are 10 s, enough for the 3 s stand and the 3 m walk.
  ASSERT_TRUE(stepUntil([] { return Main::isGameOver; }, 300));
  EXPECT_EQ(balloon(teacher), "抓到了");
  EXPECT_EQ(me->captureReason, 1);
  EXPECT_EQ(balloon(*me), "对不起");
  EXPECT_TRUE(apprehended(*me));
  world->step();
  EXPECT_EQ(screen(), "游戏结束\n你被抓住了(接吻)\n(A)开始");
  world->step(60);
  EXPECT_EQ(teacher.state, st::gotoCapture) << "the chaser stays by the player while the screen is up";
}

// The game is already over with reason 3 when the officer arrives with reason 1. He still
// completes his chase, with a different line, but must not overwrite the reason.
TEST_F(Capture, ThePlayerCaughtAgainKeepsTheFirstReason) {
  Character& officer = at(kind::vuruzu, 0, 0);
  place(*me, 0, 1);
  Main::isGameOver = true;
  me->captureReason = 3;
  chase(officer, people::player, 1);
  ASSERT_TRUE(stepUntil([&] { return balloon(officer) == "我也抓住了"; }, 300));
  EXPECT_EQ(me->captureReason, 3);
}

TEST_F(Capture, AComputerDrivenCulpritIsHeldTenSecondsAndLetGo) {
  Character& teacher = at(kind::classTeacher, 0, 0);
  // The second chaser starts about 12.8 m from the culprit against the teacher's 2 m, so the
  // teacher is sure to arrive first.
  Character& second = at(kind::principal, 8, -8);
  Character& culprit = at(kind::student, 0, 2, 1);
  chase(teacher, culprit.no, 0);
  chase(second, culprit.no, 0);
  ASSERT_TRUE(stepUntil([&] { return balloon(teacher) == "抓到了"; }, 400));
  EXPECT_EQ(balloon(culprit), "对不起");
  EXPECT_TRUE(culprit.wait);
  EXPECT_TRUE(culprit.isCrouch);
  EXPECT_TRUE(apprehended(culprit));
  EXPECT_EQ(culprit.murderNo, -1);
  EXPECT_EQ(second.murderNo, -1) << "the second chaser is let off at once";
  EXPECT_NE(second.state, st::gotoCapture);
  EXPECT_FALSE(Main::isGameOver);

  // 9 s lie inside the hold; 270 + 32 = 302 frames lie just past its 300.
  world->step(9 * 30);
  EXPECT_TRUE(apprehended(culprit));
  world->step(32);
  EXPECT_FALSE(apprehended(culprit));
  EXPECT_FALSE(culprit.wait);
  EXPECT_FALSE(culprit.isCrouch);
  EXPECT_EQ(teacher.murderNo, -1);
  EXPECT_NE(teacher.state, st::gotoCapture);
}

TEST_F(Capture, ACulpritHeldByAChaserSwitchedToSomethingElseIsLetGoAtOnce) {
  Character& teacher = at(kind::classTeacher, 0, 0);
  Character& culprit = at(kind::student, 0, 2, 1);
  chase(teacher, culprit.no, 0);
  ASSERT_TRUE(stepUntil([&] { return apprehended(culprit); }, 400));
  // Only 1 s of the 10 s hold has passed, so the release checked below cannot come from its timer.
  // It has to happen inside newGoal, as no frame runs in between.
  world->step(30);
  teacher.state = st::freetime;
  teacher.newGoal();
  EXPECT_FALSE(apprehended(culprit));
  EXPECT_FALSE(culprit.wait);
  EXPECT_FALSE(culprit.freeze);
  EXPECT_FALSE(culprit.isCrouch);
  EXPECT_EQ(culprit.state, st::freetime);
}

TEST_F(Capture, ACulpritWhoDiesOnTheWayIsNotCaught) {
  Character& teacher = at(kind::classTeacher, 0, 0);
  Character& culprit = at(kind::student, 0, 2.5f, 1);
  chase(teacher, culprit.no, 0);
  // 95 frames are just past the 3 s stand, so the culprit dies while the teacher is on its way.
  world->step(3 * 30 + 5);
  ASSERT_EQ(teacher.state, st::gotoCapture);
  culprit.isDead = true;
  world->step(30);
  EXPECT_NE(teacher.state, st::gotoCapture);
  EXPECT_EQ(teacher.murderNo, -1);
  EXPECT_NE(balloon(teacher), "抓到了");
  EXPECT_FALSE(apprehended(culprit));
}

TEST_F(Capture, AnOfficerInSightShootsNoSoonerThanFourSecondsAndThenEveryThreeToSix) {
  // East of the pool that lies north of the gate, where a swimmer's head is under the water.
  Character& officer = at(kind::vuruzu, 15, 0);
  place(*me, 15, 12);
  chase(officer, people::player, 0);
  EXPECT_EQ(balloon(officer), "停下来");
  // A shot is known by its bullet being in the scene at that moment, so stepUntil has to look
  // after each frame.
  auto shotFired = [&] {
    for (const auto& o : world->scene.objects())
      if (o && o->name() == "PoliceBullet") return true;
    return false;
  };
  // 115 frames are about 3.8 s; the 60 that follow stretch the wait for the first shot to about
  // 5.8 s.
  world->step(3 * 30 + 25);
  EXPECT_FALSE(shotFired()) << "no shot within 4 s";
  ASSERT_TRUE(stepUntil(shotFired, 60));
  // Once the bullet is out, timer4 holds the seconds left until the next shot.
  EXPECT_GE(officer.timer4, 2.4f);
  EXPECT_LE(officer.timer4, 6);
}

TEST_F(Capture, AMaleStudentStrikesOnceAndADelinquentKeepsStriking) {
  const struct {
    const char* who;
    int kind;
    bool strikesAgain;
  } table[] = {{"male student", kind::student, false}, {"delinquent", kind::badBoy, true}};
  for (const auto& row : table) {
    SCOPED_TRACE(row.who);
    freshWorld();
    Character& striker = at(row.kind, 0, 0, 1);
    place(*me, 0, 0.8f);
    // With this much health the blows cannot kill the player, so a game over could only mean a
    // capture. The cleared timer3 lets the first blow land.
    me->hp = me->hpMax = 1000;
    me->timer3 = 0;
    chase(striker, people::player, 3);
    world->step(3 * 30 + 25);
    EXPECT_FLOAT_EQ(me->hp, 1000) << "no blow within 4 s";
    ASSERT_TRUE(stepUntil([&] { return me->hp < 1000; }, 60));
    const float afterOne = me->hp;
    // 3 s are long enough for a second blow. The student has left the capture state by then, the
    // delinquent has not.
    world->step(3 * 30);
    EXPECT_EQ(me->hp < afterOne, row.strikesAgain);
    EXPECT_EQ(striker.state == st::gotoCapture, row.strikesAgain);
    EXPECT_FALSE(Main::isGameOver) << "a striker never captures";
  }
}

// The call takes the idle officer, whose reason stays at -1, and passes over the one who already
// has a culprit. The student shows that being somebody's culprit does not draw a person into the
// chase.
TEST_F(Capture, OfficersSentAfterThePlayerKeepTheirReason) {
  Character& idle = at(kind::vuruzu, 0, 0);
  Character& busy = at(kind::vuruzu, 4, 0);
  Character& student = at(kind::student, 8, 0);
  chase(busy, student.no, 0);
  Main::setVuruzuAttack();
  EXPECT_EQ(idle.state, st::gotoCapture);
  EXPECT_EQ(idle.murderNo, people::player);
  EXPECT_EQ(idle.captureReason, -1);
  EXPECT_EQ(balloon(idle), "正在攻击目标");
  EXPECT_EQ(busy.murderNo, student.no);
  EXPECT_NE(student.state, st::gotoCapture);
}

TEST_F(Capture, AnOfficerGivesUpTheClaimOnAFallenColleagueWhenSwitchedAway) {
  Character& officer = at(kind::vuruzu, 0, 0);
  Character& fallen = at(kind::vuruzu, 0, 4);
  // The player stands far off, so that the officer comes upon the fallen colleague before the
  // chase can end.
  place(*me, 0, 40);
  fallen.noBloodkill(fallen.transform().forward(), 1);
  world->step(5);
  chase(officer, people::player, 0);
  officer.timer4 = 99;  // no shot meanwhile
  // The claim is the officer's own number in the fallen one's targetedTeacher. newGoal must reset
  // it to -1 when the state changes, or the body would stay claimed by somebody who no longer
  // comes.
  ASSERT_TRUE(stepUntil([&] { return fallen.targetedTeacher == officer.no; }, 400));
  officer.state = st::freetime;
  officer.newGoal();
  EXPECT_EQ(fallen.targetedTeacher, -1);
}

}  // namespace
}  // namespace test
