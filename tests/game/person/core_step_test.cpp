/*
 * Runs a person's frame step and decision tick one at a time and checks who is parked, hidden,
 * removed or left alone. People come from populate() and get one world step before the director is
 * marked as loaded and out of the top menu. Most tests then set fields on one person and call
 * onFrame() or decisionTick() directly, so that nobody else's step interferes.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/vocab/activities.h"
#include "tests/game/director/population_fixture.h"

namespace test {
namespace {

TEST(DecisionTick, PeriodGrowsWithTheDistanceToTheCamera) {
  // The cases sit on the edges of the bands. A limit belongs to the farther band: 3.99 gives 0.1
  // but 4 gives 0.2, and 19.9 gives 2 but 20 gives 5.
  const struct {
    float distance, period;
  } cases[] = {{0, 0.1f},  {3.99f, 0.1f}, {4, 0.2f}, {5.9f, 0.2f}, {6, 0.5f}, {9.9f, 0.5f},
               {10, 1.3f}, {12, 1.3f},    {15, 2},   {19.9f, 2},   {20, 5},   {300, 5}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(Character::decisionPeriod(c.distance), c.period) << c.distance;
}

// People made and started, then the director marked as in play so each frame step runs whole.
class CoreStep : public PopulationTest {
 protected:
  void make(int count) {
    populate(count);
    world->step();
    main->loadComplete = main->loadComplete3 = true;
    main->isTopMenu = false;
  }
  // A missing renderer counts as not drawn, so it does not crash the check.
  bool drawn(const Character& c) const { return c.skinRender && c.skinRender->enabled(); }
};

TEST_F(CoreStep, StudentsAboveTheStudentCountAreParkedButNeverThePlayer) {
  make(12);
  // At the highest quality far girls with their hair on are not hidden, so only the parking shows.
  main->env1.quality = 2;
  main->env1.studentMax = 10;
  // With a limit of 10, person 10 is still drawn and person 11 is parked, so the limit itself is
  // included.
  for (int n : {10, 11}) person(n).onFrame();
  EXPECT_TRUE(drawn(person(10)));
  EXPECT_FALSE(drawn(person(11)));
  EXPECT_FALSE(person(11).anim->enabled());
  EXPECT_EQ(person(11).isItemHave, -1);

  // A limit of 0 puts the player's number above it too, and the player must still be drawn.
  main->env1.studentMax = 0;
  person(people::player).onFrame();
  EXPECT_TRUE(drawn(person(people::player)));

  main->env1.studentMax = -1;  // all students: the parked one comes back
  person(11).setupNPC2(11, false);
  person(11).onFrame();
  EXPECT_FALSE(person(11).isExit);
}

TEST_F(CoreStep, APersonWhoLeftIsParkedAndADeadOneKeepsItsRagdoll) {
  make(5);
  Character& gone = person(3);
  gone.isExit = true;
  // Set to the ragdoll's state first, so the check below shows that the frame put it back.
  gone.rb->setKinematic(false);
  gone.onFrame();
  EXPECT_TRUE(gone.rb->isKinematic());  // back on the animated body
  EXPECT_FALSE(drawn(gone));

  Character& dead = person(4);
  // Both flags are set, so being dead has to win over having left: the body stays loose and is not
  // put back on its animation.
  dead.isExit = dead.isDead = true;
  dead.isNoRagDoll = false;
  dead.rb->setKinematic(false);
  dead.onFrame();
  EXPECT_FALSE(dead.rb->isKinematic());
  EXPECT_FALSE(dead.isNoRagDoll);
}

TEST_F(CoreStep, ADeadSpawnedZombieIsRemovedAfterItsDelayAndAHumanBodyStays) {
  make(5);
  Character& zombie = person(3);
  zombie.type = kind::zombieMan;
  zombie.isDead = person(4).isDead = true;
  // Short enough to run out within the three steps below. Person 4 is just as dead but of human
  // kind, and has to remain.
  zombie.ztimer = 0.05f;
  world->step(3);
  EXPECT_FALSE(Main::ch[3]);
  EXPECT_FALSE(Main::chcc[3]);
  world->step(2);  // later walks over the lists skip the empty slot
  ASSERT_TRUE(Main::chcc[4]);
  EXPECT_TRUE(Main::chcc[4]->isDead);
}

TEST_F(CoreStep, AFarUnseenBodyIsHiddenAndComesBackNearTheCamera) {
  make(5);
  Character& body = person(3);
  body.isDead = true;
  body.isRendere = false;
  body.isArmBand = false;
  ASSERT_TRUE(body.cameraTransform);
  const engine::Vec3 eye = body.cameraTransform->transform().position();
  // 25 metres is far enough to be hidden and 15 near enough to come back, so the limit lies
  // between them.
  body.transform().setPosition(eye + engine::Vec3(25, 0, 0));
  body.onFrame();
  EXPECT_FALSE(drawn(body));
  EXPECT_FALSE(body.Baloon->activeSelf());
  body.transform().setPosition(eye + engine::Vec3(15, 0, 0));
  body.onFrame();
  EXPECT_TRUE(drawn(body));
  EXPECT_TRUE(body.Baloon->activeSelf());
  if (body.armBand) {
    // Coming back into view must not switch on an armband the person is not wearing, as isArmBand
    // is false.
    EXPECT_FALSE(body.armBand->enabled());
  }
}

TEST_F(CoreStep, WhilePausedNoTimerCountsAndTheAnimatorStandsStill) {
  make(5);
  Character& c = person(3);
  c.timer = c.timerFast = c.timer5 = 1;
  Main::pause = true;
  c.onFrame();
  // The flag is static, so it is cleared before any check or later test runs.
  Main::pause = false;
  EXPECT_FLOAT_EQ(c.timer, 1);
  EXPECT_FLOAT_EQ(c.timerFast, 1);
  EXPECT_FLOAT_EQ(c.timer5, 1);
  EXPECT_FLOAT_EQ(c.anim->getFloat("speed"), 0);
}

TEST_F(CoreStep, ClubsStartAtHalfPastTwoInTheClubsCostume) {
  make(5);
  Character& c = person(3);
  c.sex = 1;
  c.clubNo = activity::tennis;
  c.cosNo = 0;
  c.shoes = 0;
  // Times are seconds since midnight: 52200 / 3600 = 14.5, half past two, and 64800 is 18:00. The
  // state is put back to freetime each time, so one call's choice does not carry over to the next.
  const auto tickAt = [&](float t) {
    c.state = Character::st::freetime;
    main->datetime = t;
    c.decisionTick();
    return c.state;
  };
  EXPECT_NE(tickAt(52199), Character::st::toTennisClub);  // 14:29: late for the lesson instead
  EXPECT_EQ(tickAt(52200), Character::st::freetime);      // wrong costume
  c.cosNo = 2;
  EXPECT_EQ(tickAt(52200), Character::st::toTennisClub);
  EXPECT_EQ(tickAt(64800), Character::st::freetime);
}

TEST_F(CoreStep, TheTickPeriodFollowsTheCameraDistance) {
  make(5);
  Character& c = person(3);
  c.distCamera = 12;
  c.decisionTick();
  EXPECT_FLOAT_EQ(c.timer5, 1.3f);
}

TEST_F(CoreStep, AutoPlayPlayerWaitingStandsStill) {
  make(5);
  Character& p = person(people::player);
  Main::Auto = true;
  p.wait = true;
  p.ax = p.ay = 1;
  // With full input, a speed and a goal 20 metres away, the player would have every reason to
  // move, so staying put can only come from waiting.
  p.isGoal = false;
  p.speed = 1;
  p.goalPos = p.transform().position() + engine::Vec3(0, 0, 20);
  const engine::Vec3 before = p.transform().position();
  p.onFrame();
  Main::Auto = false;
  EXPECT_EQ(p.ax, 0);
  EXPECT_EQ(p.ay, 0);
  EXPECT_EQ(p.transform().position(), before);
}

}  // namespace
}  // namespace test
