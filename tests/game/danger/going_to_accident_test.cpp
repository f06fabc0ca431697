// Going to an accident: the attendant walks to the reported body, claims it and revives or buries it;
// a body is dealt with by one attendant at a time, and the teachers leave every body to the nurse.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/physics/joints.h"
#include "engine/render/mesh_renderer.h"
#include "game/vocab/faces.h"
#include "tests/game/danger/damage_world.h"

namespace test {
namespace {

using st = Character::st;
// These are person numbers, used as they stand in deadNo, targetedTeacher and nurseNo. Numbers 0
// and 2 belong to the people makeWorld moves aside.
constexpr int kBody = 5, kTeacher = 3, kNurse = 4, kOther = 1;
// Balloons are compared whole, so the line break and the space before it are part of the expected
// text.
const std::string kLeave = "I'll Leave it\n to you";

// Most tests go through killed, send and arrives, then wait for the balloons with says in the
// order they appear. Waiting only moves time forward, so a balloon that has already passed cannot
// be waited for afterwards.
class Accident : public DamageWorld {
 protected:
  // The loops call freshWorld and use this cast straight away, so the cast is set up here and not
  // in the tests.
  void makeWorld() override {
    // A fatal failure in the base leaves this method at once, before it touches people who may not
    // exist.
    ASSERT_NO_FATAL_FAILURE(DamageWorld::makeWorld());
    Main::English = true;
    Main::speed4 = 4;  // every pause of the routine a quarter as long
    person(kTeacher).type = kind::classTeacher;
    person(kOther).type = kind::classTeacher;
    person(kNurse).type = kind::nurse;
    // Set together with the kind, so that both ways of telling who the nurse is name the same
    // person.
    Main::nurseNo = kNurse;
    // Person 0 goes to x 30 and person 2 to x 42, far from the body and from each other.
    for (int n : {0, 2}) put(n, 30 + 6.0f * n, 0);  // out of the way
    put(kBody, 0, 0);
    put(kTeacher, 0, -5);
    put(kNurse, 1, -5);
    put(kOther, -1, -5);
  }
  // The 30 frames, one second, give the body time to fall before anyone is sent to it.
  Character& killed(int n = kBody) {
    person(n).noBloodkill(engine::Vec3(0, 0, 1), 0, 0);
    world->step(30);
    return person(n);
  }
  // A person of its own kind and body in the body's place, killed.
  Character& killedAs(int kind) {
    Character& c = spawnAs(kBody + 1, kind);
    world->step(2);
    c.setupNPC(c.no, true);
    // The usual body leaves the origin before the new person takes it, so only one body lies at
    // the spot. Tests must then pass the new person's own number to send.
    put(kBody, 40, 0);
    put(c.no, 0, 0);
    world->step();
    return killed(c.no);
  }
  // The attendant is sent to the body as a report sends it.
  void send(int a, int body = kBody) {
    // Body, cleared culprit and state are all written before newGoal, which sets the attendant off
    // with them.
    Character& c = person(a);
    c.deadNo = body;
    c.murderNo = -1;
    c.state = st::gotoAccident;
    c.newGoal();
  }
  // Steps frames until the condition holds; false when it did not within the seconds.
  bool until(const std::function<bool()>& done, float seconds) {
    // The condition is tested before each frame and once more after the last, so a state already
    // reached costs no time and one reached in the final frame still counts. A limit of 3 seconds
    // means at most 90 frames.
    for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
      if (done()) return true;
      world->step();
    }
    return done();
  }
  // The attendant walking toward the body it turned to is there, as the path follower would have it.
  bool arrives(int a, float seconds = 3) {
    Character& c = person(a);
    // The goal number must be valid before it is used to look up an object, and isGoal must have
    // been cleared for this trip. Only then is the true written below taken as the arrival the
    // routine waits for.
    if (!until([&] { return c.goalNo >= 0 && !c.isGoal; }, seconds)) return false;
    const engine::Vec3 at = object(c.goalNo).transform().position();
    // The attendant is put on its own side of the body, 1.2 away. A nurse still at (1, -5) with
    // the body at the origin would land at about (0.24, -1.18).
    object(a).transform().setPosition(at + engine::normalized(object(a).transform().position() - at) * 1.2f);
    c.isGoal = true;
    return true;
  }
  bool says(int n, const std::string& text, float seconds) {
    return until([&] { return balloon(n) == text; }, seconds);
  }
  bool backInFreeTime(int n, float seconds) {
    return until([&] { return person(n).state == st::freetime; }, seconds);
  }
  // The text names kBody, so tests whose body comes from killedAs wait for the healing line
  // instead.
  std::string dead() { return "Oh My Gosh\n" + person(0).getName(kBody) + " is Dead!\n"; }
};

TEST_F(Accident, TheNurseRevivesTheBody) {
  Character& body = killed();
  send(kNurse);
  ASSERT_TRUE(arrives(kNurse));
  Character& nurse = person(kNurse);
  EXPECT_TRUE(until([&] { return nurse.isCrouch; }, 1));
  ASSERT_TRUE(says(kNurse, dead(), 3));
  // The claim must be in place by the time of the announcement, as it is what turns a second
  // teacher away.
  EXPECT_EQ(body.targetedTeacher, kNurse);
  ASSERT_TRUE(says(kNurse, "I heal " + nurse.getName(kBody), 3));
  ASSERT_TRUE(until([&] { return !body.isDead; }, 1));
  EXPECT_EQ(body.targetedTeacher, -1);
  EXPECT_TRUE(backInFreeTime(kNurse, 1));
  EXPECT_FALSE(nurse.isCrouch);
  EXPECT_EQ(nurse.deadNo, -1);
  EXPECT_EQ(nurse.emotionFace, face::normal);
}

TEST_F(Accident, AnotherAttendantBuriesTheBody) {
  Character& body = killed();
  send(kTeacher);
  ASSERT_TRUE(arrives(kTeacher));
  ASSERT_TRUE(says(kTeacher, dead(), 3));
  ASSERT_TRUE(says(kTeacher, "I buried the body.", 3));
  // The pause matters: a body that comes back to life after this line has been spoken can still
  // escape burial.
  EXPECT_FALSE(body.isExit) << "only after the burial's pause";
  ASSERT_TRUE(until([&] { return body.isExit; }, 2));
  EXPECT_EQ(body.targetedTeacher, -1);
  ASSERT_TRUE(body.skinRender);
  EXPECT_FALSE(body.skinRender->enabled());
  // A buried person stays dead; isExit and the hidden skin are what set the burial apart.
  EXPECT_TRUE(body.isDead);
  EXPECT_TRUE(backInFreeTime(kTeacher, 1));
}

TEST_F(Accident, ASecondTeacherLeavesAClaimedBodyAndTheNurseTakesItOver) {
  Character& body = killed();
  // The claim is written by hand and kOther is never sent, so no routine of its own gives the
  // claim up during the test.
  body.targetedTeacher = kOther;
  send(kTeacher);
  // There is no call to arrives here, because the teacher speaks and turns back before it reaches
  // the body.
  ASSERT_TRUE(says(kTeacher, kLeave, 2)) << "as soon as it sees the body";
  EXPECT_TRUE(backInFreeTime(kTeacher, 1));
  EXPECT_EQ(body.targetedTeacher, kOther);

  send(kNurse);
  ASSERT_TRUE(arrives(kNurse));
  ASSERT_TRUE(says(kNurse, dead(), 3));
  EXPECT_EQ(body.targetedTeacher, kNurse);
  EXPECT_TRUE(until([&] { return !body.isDead; }, 4));
}

TEST_F(Accident, ATeacherGivesUpOnAPoliceOfficerWhomTheNurseRevives) {
  Character& body = killedAs(kind::vuruzu);
  send(kTeacher, body.no);
  // This teacher gives up without being brought to the body, and unlike one facing a claimed body
  // it says nothing.
  ASSERT_TRUE(backInFreeTime(kTeacher, 2));
  EXPECT_EQ(body.targetedTeacher, -1);
  EXPECT_EQ(balloon(kTeacher), "");

  send(kNurse, body.no);
  ASSERT_TRUE(arrives(kNurse));
  // The limit is longer because the announcement before this line is not waited for separately.
  EXPECT_TRUE(says(kNurse, "I heal " + person(kNurse).getName(body.no), 6));
  EXPECT_TRUE(until([&] { return !body.isDead; }, 1));
}

TEST_F(Accident, TheBodyOfAShopAssistantIsAlwaysRevived) {
  Character& body = killedAs(kind::naoko);
  send(kTeacher, body.no);
  ASSERT_TRUE(arrives(kTeacher));
  // The same teacher buries an ordinary body, so here the kind of the dead person decides, not the
  // attendant.
  ASSERT_TRUE(says(kTeacher, "I heal " + person(kTeacher).getName(body.no), 6));
  EXPECT_TRUE(until([&] { return !body.isDead; }, 1));
  EXPECT_FALSE(body.isExit);
}

TEST_F(Accident, AnAttendantWhoSeesNoBodyAtTheSpotOrIsStuckGoesBackToFreeTime) {
  for (bool stuck : {false, true}) {
    SCOPED_TRACE(stuck);
    freshWorld();
    send(kTeacher);  // reported, but alive
    Character& c = person(kTeacher);
    ASSERT_TRUE(until([&] { return !c.isGoal; }, 2)) << "set out";
    world->step(5);
    // After five frames the teacher is still on its way: a living target alone does not end the
    // trip. Arriving or getting stuck does, as the flag set next shows.
    EXPECT_EQ(c.state, st::gotoAccident);
    (stuck ? c.isGoal2 : c.isGoal) = true;
    EXPECT_TRUE(backInFreeTime(kTeacher, 1));
    EXPECT_EQ(c.goalNo, -1);
  }
}

TEST_F(Accident, ABodyThatCameBackToLifeMeanwhileIsNotBuried) {
  // Back to life while the attendant kneels, while it announces, and while it buries.
  for (const std::string& revivedAfter : {std::string("crouch"), dead(), std::string("I buried the body.")}) {
    SCOPED_TRACE(revivedAfter);
    freshWorld();
    Character& body = killed();
    send(kTeacher);
    ASSERT_TRUE(arrives(kTeacher));
    // The word crouch is a marker for the kneeling stage, which has no balloon to wait for; the
    // other two values are balloon texts.
    if (revivedAfter == "crouch") ASSERT_TRUE(until([&] { return person(kTeacher).isCrouch; }, 1));
    else
      ASSERT_TRUE(says(kTeacher, revivedAfter, 4));
    body.startRoutine(body.Heal(kBody));
    // No frame runs in between, so Heal must bring the body back to life before its first pause.
    ASSERT_FALSE(body.isDead);
    EXPECT_TRUE(backInFreeTime(kTeacher, 4));
    EXPECT_FALSE(body.isExit);
    ASSERT_TRUE(body.skinRender);
    EXPECT_TRUE(body.skinRender->enabled());
  }
}

TEST_F(Accident, TheBodyThePlayerDragsIsLetGoBeforeItIsDealtWith) {
  for (int attendant : {kNurse, kTeacher}) {
    SCOPED_TRACE(attendant);
    freshWorld();
    Character& body = killed();
    Character& player = person(people::player);
    // Clear of the body: a player put down on top of a ragdoll flings its parts apart.
    put(people::player, 0, 2.5f);
    world->step(5);
    player.dragConnect(kBody, "Head");
    // Dragging has two halves, the joint in the hand and the number in isDrag, and letting go has
    // to undo both.
    player.isDrag = kBody;
    auto* hand = player.playerRightHand->getComponent<engine::CharacterJoint>();
    world->step();
    ASSERT_TRUE(hand->connectedBody());
    send(attendant);
    ASSERT_TRUE(arrives(attendant));
    ASSERT_TRUE(says(attendant, dead(), 3)) << balloon(attendant);
    EXPECT_EQ(player.isDrag, kBody) << "held until the attendant decides";
    ASSERT_TRUE(until([&] { return player.isDrag == -1; }, 3));
    EXPECT_EQ(hand->connectedBody(), nullptr);
    EXPECT_TRUE(backInFreeTime(attendant, 3));
    // Both flags false means revived, both true means buried. A body left dead but unburied fails.
    EXPECT_EQ(body.isDead, body.isExit) << "revived, or buried";
  }
}

TEST_F(Accident, AnAttendantTakenAwayGivesUpOnlyItsOwnClaim) {
  for (bool takenOver : {false, true}) {
    SCOPED_TRACE(takenOver);
    freshWorld();
    Character& body = killed();
    send(kTeacher);
    ASSERT_TRUE(arrives(kTeacher));
    ASSERT_TRUE(says(kTeacher, dead(), 3));
    ASSERT_EQ(body.targetedTeacher, kTeacher);
    // With the claim passed to the nurse, the teacher's clean-up must compare the number with its
    // own before clearing it, or the nurse would lose the body.
    if (takenOver) body.targetedTeacher = kNurse;
    person(kTeacher).state = st::freetime;
    // The new goal cuts the routine short halfway, so the claim has to be given up on that path as
    // well as at the normal end.
    person(kTeacher).newGoal();
    world->step();
    EXPECT_EQ(body.targetedTeacher, takenOver ? kNurse : -1);
  }
}

}  // namespace
}  // namespace test
