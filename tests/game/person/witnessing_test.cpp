/*
 * Checks how a person answers what it sees of the player and of others: a weapon swing, a murder,
 * a fast vehicle, an intruder in the toilet or dressing area, a zombie, blood or a body. The
 * fixture stands one observer at a fixed spot, and the tests set flags and distances on the person
 * seen, then call witnessPlayer, toiletCheck or witnessDangers directly. The outcome is read from
 * the observer's state, the numbers it stored, its balloon and the player's message line. A
 * reaction replaces the state, so tests that call again after one put the observer back to
 * st::freetime first.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/vocab/activities.h"
#include "tests/game/person/stage_world.h"

namespace test {
namespace {

using st = Character::st;

// The observer is person 3 facing +z, with open ground for 15 m in front; the player stands there.
class Witnessing : public StageWorld {
 protected:
  // Distances given to ahead() count from here along +z: ahead(n, 11) puts person n at z = 5, and
  // a negative distance puts it behind the observer, so -18 is z = -24.
  static constexpr float kObserverZ = -6;
  void makeWorld() override {
    // A fatal failure in the base only returns from the base's own function; the wrapper ends this
    // one too, before observer() reaches for a person that may not exist.
    ASSERT_NO_FATAL_FAILURE(StageWorld::makeWorld());
    put(3, 0, kObserverZ);
    // Indexed by person number and starting from zero, so a test can read a reputation loss as the
    // plain value, such as -10.
    observer().reputation.assign(70, 0);
  }
  // Person n at this distance in front of the observer.
  void ahead(int n, float z) { put(n, 0, kObserverZ + z); }
  Character& observer() { return person(3); }
  Character& player() { return person(people::player); }
  void playerAt(float z) { ahead(people::player, z); }
  // A missing message line yields a text that no test expects, so the checks for an empty message
  // fail too instead of passing by accident.
  std::string message() { return player().gameMessage ? player().gameMessage->text() : "<no message line>"; }
};

// The rows sit on both sides of each limit: 11 and 13 m around the student's 12 m, 4 and 6 m
// around the delinquent's 5 m.
TEST_F(Witnessing, SwingSeenByKindAndDistance) {
  struct Case {
    const char* what;
    int kind, sex, clubNo;
    float distance;
    bool zombieNear;
    int reaction;
    const char* says;  // a capture sets off at once: the capturer's call speaks over its warning
    int reason;        // capture reason, -1 none
  } cases[] = {
      {"student flees", kind::student, 0, activity::none, 11, false, st::escape2, "Be careful!", -1},
      {"beyond 12 m", kind::student, 0, activity::none, 13, false, st::freetime, "", -1},
      {"zombie near", kind::student, 0, activity::none, 11, true, st::freetime, "", -1},
      {"teacher captures", kind::classTeacher, 0, activity::none, 11, false, st::gotoCapture, "Stop right there.", 3},
      {"council president captures", kind::student, 0, 100, 11, false, st::gotoCapture, "Stop right there.", 3},
      {"Divaz flees", kind::divaz, 1, activity::none, 11, false, st::escape2, "Be careful!", -1},
      {"delinquent within 5 m", kind::badBoy, 1, activity::none, 4, false, st::gotoCapture, "Stop right there.", 3},
      {"delinquent beyond 5 m", kind::badBoy, 1, activity::none, 6, false, st::freetime, "", -1},
      {"clerk does nothing", kind::hairdresser, 0, activity::none, 4, false, st::freetime, "", -1},
  };
  Main::English = true;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Character& c = observer();
    c.type = k.kind, c.sex = k.sex, c.clubNo = k.clubNo;
    // One observer serves all the rows. Without this reset the president's row could pass on the
    // murderNo and captureReason left by the teacher's row before it.
    c.state = st::freetime, c.murderNo = -1, c.captureReason = -1, c.targetNo = -1;
    c.showTalkText("");
    player().showMessage("");
    playerAt(k.distance);
    player().nowSwing = true;
    Main::isZombie = k.zombieNear;
    const bool ends = c.witnessPlayer();
    EXPECT_EQ(c.state, k.reaction);
    // The table holds only the fixed part of a capturer's call; the player's name is appended to
    // it here.
    if (k.reason == 3) EXPECT_EQ(balloon(3), k.says + c.getLname(people::player));
    else
      EXPECT_EQ(balloon(3), k.says);
    EXPECT_EQ(c.captureReason, k.reason);
    // A capture changes the state as well, yet only a flight makes witnessPlayer return true.
    EXPECT_EQ(ends, k.reaction == st::escape2);
    if (k.reason == 3) {
      EXPECT_EQ(c.murderNo, people::player);
      // Numbers shown to the player start at one, so person 3 appears as #4.
      EXPECT_EQ(message(), "It was seen by " + c.getName(3) + "(#4)");
    }
  }
}

TEST_F(Witnessing, MurderSeenByATeacher) {
  Character& c = observer();
  c.type = kind::classTeacher;
  // Starts above zero so that the 0 expected at the end proves the count was reset by the
  // sighting.
  Main::humanKillerCount = 3;
  playerAt(10);
  player().nowMurder = true;
  c.witnessPlayer();
  EXPECT_EQ(c.state, st::gotoCapture);
  EXPECT_EQ(c.captureReason, 0);
  EXPECT_EQ(c.goalNo, people::player);
  // The chase's shout follows the teacher's exclamation at once.
  EXPECT_EQ(balloon(3), "等等ー\n" + c.getLname(people::player));
  EXPECT_EQ(message(), c.getName(3) + "(#4) 被看见了");
  EXPECT_EQ(Main::humanKillerCount, 0);

  // In Chinese a culprit seen again, with no murder this time, is not reported on the message line.
  player().showMessage("");
  // Only the flag, the state and the message are put back. What the first sighting stored on the
  // observer stays, which is why the teacher gives chase again without a new murder.
  player().nowMurder = false;
  c.state = st::freetime;
  c.witnessPlayer();
  EXPECT_EQ(c.state, st::gotoCapture);
  EXPECT_EQ(message(), "");
  // In English it is.
  Main::English = true;
  c.state = st::freetime;
  c.witnessPlayer();
  EXPECT_EQ(message(), "It was seen by " + c.getName(3) + "(#4)");
}

TEST_F(Witnessing, MurderSeenByAStudentSendsItToReport) {
  Character& c = observer();
  c.type = kind::student, c.sex = 1;
  playerAt(10);
  player().nowMurder = true;
  // A murder sends the student to st::escape, while a swing at a similar distance gave
  // st::escape2.
  EXPECT_TRUE(c.witnessPlayer());
  EXPECT_EQ(c.state, st::escape);
  EXPECT_EQ(c.murderNo, people::player);
  EXPECT_EQ(balloon(3), "哇！\n得告诉老师");
  EXPECT_TRUE(c.murderSeenNoZombie);
}

TEST_F(Witnessing, AGunHolderNoticesAMurderUnseen) {
  Character& c = observer();
  playerAt(-18);  // behind it
  player().nowMurder = true;
  EXPECT_FALSE(c.witnessPlayer());
  EXPECT_EQ(c.state, st::freetime);
  auto gun = world->scene.create("Pistol");
  // Position and murder flag stay as they were, so the gun in the hand is the sole cause of the
  // different result.
  c.holdItem = gun;
  EXPECT_TRUE(c.witnessPlayer());
  EXPECT_EQ(c.state, st::escape);
  // The gun is still held and the distance grows from 18 to 21 m, so the limit for noticing lies
  // between the two.
  playerAt(-21);
  c.state = st::freetime, c.murderNo = -1;
  EXPECT_FALSE(c.witnessPlayer());
}

TEST_F(Witnessing, AFastVehicleClose) {
  Character& c = observer();
  player().isMobile = true;
  playerAt(1);
  // At the same 1 m, speed 1.5 is ignored and speed 2 causes a flight.
  player().speed = 1.5f;
  EXPECT_FALSE(c.witnessPlayer());
  player().speed = 2;
  EXPECT_TRUE(c.witnessPlayer());
  EXPECT_EQ(c.state, st::escape2);
  EXPECT_EQ(c.targetNo, people::player);
  EXPECT_EQ(c.reputation[people::player], -10);
  EXPECT_EQ(balloon(3), "危险");
}

TEST_F(Witnessing, ABoyInTheGirlsToilet) {
  Character& her = observer();
  her.sex = 0;
  her.inWomensToilet = true;
  Character& boy = person(4);
  boy.sex = 1;
  boy.inWomensToilet = true;
  ahead(4, 3);
  her.timerFast2 = 0.5f;  // once a second only
  her.toiletCheck();
  EXPECT_EQ(her.state, st::freetime);
  // The scene is the same as in the call before; the timer at 0 is what lets the check run, and
  // the check then sets it back to 1.
  her.timerFast2 = 0;
  her.toiletCheck();
  EXPECT_EQ(her.state, st::escape2);
  EXPECT_EQ(her.timerFast2, 1);
  EXPECT_EQ(balloon(3), "啊\n有男生在");

  // A teacher catches the player in the dressing area.
  her.state = st::freetime, her.type = kind::classTeacher, her.inWomensToilet = false, her.inDressingArea = true;
  boy.inWomensToilet = false;
  player().sex = 1;
  player().inDressingArea = true;
  // Moves the boy far off, so the player is the one left to be caught.
  ahead(4, 40);
  playerAt(3);
  // The first half left the timer at 1, which would make toiletCheck skip this call.
  her.timerFast2 = 0;
  her.toiletCheck();
  EXPECT_EQ(her.state, st::gotoCapture);
  EXPECT_EQ(her.captureReason, 5);
  EXPECT_EQ(her.murderNo, people::player);
  EXPECT_EQ(her.reportNo, people::player);
}

TEST_F(Witnessing, ZombiesBloodAndBodies) {
  Character& c = observer();
  Character& other = person(4);
  ahead(4, 5);

  // A zombie in sight: an unarmed person flees, a Naoko attacks a turned one but flees from the old man.
  other.type = kind::zombieMan;
  EXPECT_TRUE(c.witnessDangers());
  EXPECT_EQ(c.state, st::escape2);
  EXPECT_EQ(c.targetNo, 4);
  EXPECT_EQ(balloon(3), "是僵尸。") << "the flight's cry follows the warning at once";
  c.state = st::freetime, c.type = kind::naoko;
  EXPECT_TRUE(c.witnessDangers());
  EXPECT_EQ(c.state, st::escape2);
  c.state = st::freetime, other.type = kind::zombified;
  EXPECT_TRUE(c.witnessDangers());
  EXPECT_EQ(c.state, st::attack);

  // A blood-covered player seen nearest scares a student.
  other.type = kind::student;
  c.type = kind::student, c.state = st::freetime;
  // This test never places the player with playerAt; naming it here makes it the nearest person
  // seen.
  c.lookableNearestNo = people::player;
  player().bloody = 3;
  EXPECT_TRUE(c.witnessDangers());
  EXPECT_EQ(c.state, st::escape2);
  EXPECT_EQ(balloon(3), "满身是血啊!");
  // Cleared so that the next flight can come only from the body.
  player().bloody = 0;

  // A body: a student runs to report it, a teacher goes to it unless someone handles it.
  other.isDead = true;
  c.state = st::freetime;
  EXPECT_TRUE(c.witnessDangers());
  EXPECT_EQ(c.state, st::escape);
  EXPECT_EQ(c.deadNo, 4);
  c.type = kind::classTeacher, c.state = st::freetime, c.deadNo = -1;
  // Holds the number of the teacher already on the way, here someone other than the observer; -1
  // means nobody is, and the same teacher then goes itself.
  other.targetedTeacher = 50;
  EXPECT_FALSE(c.witnessDangers());
  EXPECT_EQ(c.state, st::freetime);
  EXPECT_EQ(balloon(3), "交给你了");
  other.targetedTeacher = -1;
  EXPECT_TRUE(c.witnessDangers());
  EXPECT_EQ(c.state, st::gotoAccident);
  EXPECT_EQ(c.deadNo, 4);
}

}  // namespace
}  // namespace test
