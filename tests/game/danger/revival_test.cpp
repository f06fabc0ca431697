// Revival: a body stands up alive on its animated model, thawed and re-dressed, and goes back to free
// time or to its zombie state; a revived player is back in play.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/joints.h"
#include "engine/render/world_text.h"
#include "game/schedule/states.h"
#include "tests/game/danger/danger_world.h"

namespace {

using st = ScheduleStates;
using test::nameOf;

class Revival : public test::DangerWorld {
 protected:
  // A person of that kind, killed and lying still.
  Character& body(int kind = kind::student) {
    Character& c = spawned(kind);
    // The person is killed through the game's own call, and the 30 frames, one second, let the
    // switch to the ragdoll finish before a test looks at the body.
    c.noBloodkill(c.transform().forward(), 3, 0);
    world->step(30);
    return c;
  }
  // Heal is a routine and has to be started on a person. The tests check most results without
  // stepping the world, so the revival itself must happen in the routine's first run, before it
  // waits.
  static void heal(Character& by, int no2) { by.startRoutine(by.Heal(no2)); }
  // A person without a balloon gives an empty text, so a missing one fails a comparison instead of
  // crashing.
  static std::string balloon(const Character& c) { return c.fukidasi ? c.fukidasi->text() : ""; }
};

TEST_F(Revival, TheBodyStandsUpAliveAndGoesBackToFreeTime) {
  Character& healer = spawned(kind::nurse);
  Character& c = body();
  ASSERT_EQ(nameOf(c.mecanim), "f02_h_rag");
  c.hp = 0;
  c.o2 = 20;
  c.targetedTeacher = healer.no;
  // Every value set up here differs from what a revived person should have, so none of the checks
  // can pass by being left untouched.
  c.isExit = c.freeze = c.wait = true;
  heal(healer, c.no);
  EXPECT_FALSE(c.isDead);
  EXPECT_FALSE(c.isExit || c.freeze || c.wait);
  EXPECT_EQ(c.hp, c.hpMax);
  EXPECT_EQ(c.o2, 100);
  EXPECT_EQ(c.targetedTeacher, -1);
  EXPECT_EQ(nameOf(c.mecanim), "f02_h_noRag");
  EXPECT_TRUE(c.isNoRagDoll);
  EXPECT_NEAR(c.transform().eulerAngles().x, 0, 0.01f);
  EXPECT_NEAR(c.transform().eulerAngles().z, 0, 0.01f);
  ASSERT_TRUE(c.anim);
  EXPECT_TRUE(c.anim->enabled());
  EXPECT_EQ(c.anim->speed, 1);
  ASSERT_TRUE(c.agent);
  EXPECT_FALSE(c.agent->enabled());
  EXPECT_EQ(balloon(c), "我又活过来了!");
  EXPECT_EQ(c.state, st::freetime);
  // The hair is not there at once; it is checked after three frames.
  world->step(3);
  EXPECT_TRUE(c.myHair) << "dressed again";
}

TEST_F(Revival, AFrozenOrPetrifiedBodyThaws) {
  for (bool iced : {true, false}) {
    freshWorld();
    Character& c = body();
    (iced ? c.isIced : c.isRocked) = true;
    // The body is its own healer here, as the routine does not need a second, living person.
    heal(c, c.no);
    EXPECT_FALSE(c.isIced || c.isRocked);
    EXPECT_FALSE(c.isDead);
  }
}

TEST_F(Revival, HealingTheLivingDoesNothing) {
  Character& c = spawned(kind::student);
  c.hp = 5;
  c.state = st::gotoSchool;
  heal(c, c.no);
  EXPECT_EQ(c.hp, 5);
  EXPECT_EQ(c.state, st::gotoSchool);
  // No person has the number 40, and the test passes if the call returns without touching anyone.
  heal(c, 40);  // nobody there
}

TEST_F(Revival, EachKindComesBackToItsOwnState) {
  const struct {
    int kind;
    int state;
  } table[] = {{kind::student, st::freetime},   {kind::classTeacher, st::freetime}, {kind::zombieMan, st::zombie},
               {kind::zombieGirl, st::zombie2}, {kind::zombified, st::zombie},      {kind::zombieBadGirl, st::zombie}};
  for (const auto& row : table) {
    SCOPED_TRACE(row.kind);
    freshWorld();
    Character& c = body(row.kind);
    heal(c, c.no);
    EXPECT_FALSE(c.isDead);
    EXPECT_EQ(c.state, row.state);
    // Compares two truths: humans must say the line, and the zombie kinds must not.
    EXPECT_EQ(balloon(c) == "我又活过来了!", kind::isHuman(row.kind));
    world->step(5);
    EXPECT_EQ(c.state, row.state) << "a zombie keeps its state";
  }
}

// Reviving the player also reaches other people: the chaser forgets its culprit and returns to
// free time. The player's own state is reset only under automatic play; otherwise gotoClassRoom is
// kept.
TEST_F(Revival, ARevivedPlayerIsBackInPlayWithItsCrimesForgiven) {
  for (bool autoPlay : {false, true}) {
    SCOPED_TRACE(autoPlay);
    freshWorld();
    Character& chaser = spawned(kind::classTeacher);
    Character* player = this->player();
    player->noBloodkill(player->transform().forward(), 3, 0);
    world->step(30);
    // The game must really be over first, or the check that healing ends this state would prove
    // nothing.
    ASSERT_TRUE(Main::isGameOver);
    Main::Auto = autoPlay;
    player->state = st::gotoClassRoom;
    chaser.murderNo = people::player;
    chaser.state = st::gotoCapture;
    heal(chaser, people::player);
    EXPECT_FALSE(player->isDead);
    EXPECT_FALSE(Main::isGameOver);
    EXPECT_EQ(chaser.murderNo, -1);
    EXPECT_EQ(chaser.state, st::freetime);
    EXPECT_EQ(player->state, autoPlay ? st::freetime : st::gotoClassRoom);
    // This setting is static and outlives the world, so it is put back for the tests that follow.
    Main::Auto = false;
  }
}

TEST_F(Revival, TheBodyThePlayerDragsIsLetGoFirst) {
  for (bool byPart : {false, true}) {
    SCOPED_TRACE(byPart);
    freshWorld();
    Character* player = this->player();
    Character& c = body();
    c.transform().setPosition(player->transform().position() + engine::Vec3(1, 0, 1));
    world->step(10);
    // dragConnect ties the hand's joint to the body, while the number of the dragged person is set
    // by hand, in isDrag or isDrag2. Healing has to clear either one and free the joint.
    player->dragConnect(c.no, "Head");
    (byPart ? player->isDrag2 : player->isDrag) = c.no;
    auto* hand = player->playerRightHand->getComponent<engine::CharacterJoint>();
    world->step();
    // Makes sure there is a connection to release; without it the null check after the healing
    // would pass for nothing.
    ASSERT_TRUE(hand->connectedBody());
    heal(c, c.no);
    EXPECT_EQ(hand->connectedBody(), nullptr);
    EXPECT_EQ(player->isDrag, -1);
    EXPECT_EQ(player->isDrag2, -1);
  }
}

}  // namespace
