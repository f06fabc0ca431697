/*
 * Checks how long a person's murder and swing flags stay up, and when others drop the culprit
 * whose number they hold in murderNo. A raised flag falls through a delayed call of the frame loop
 * or with the action cool-down, whichever ends first. Forgiving a culprit and the sweep for dead
 * or turned ones both work on everyone, whichever person they are called on. The chase test lets
 * full frames run, so that the chaser drops its culprit by itself.
 */
#include <gtest/gtest.h>

#include "tests/game/danger/damage_world.h"

namespace test {
namespace {

using st = Character::st;

class CrimeMarks : public DamageWorld {
 protected:
  // Frames of this many seconds, the frame loop's delayed calls included.
  void wait(float seconds) { world->step(static_cast<int>(seconds * 30 + 0.5f)); }
};

// Raising a flag again does not prolong it. The waits are 18, 9 and 5 frames: after 27 it is still
// up, after 32 it is down, though the second call is then only 14 frames old.
TEST_F(CrimeMarks, AFlagFallsASecondAfterItWasFirstRaised) {
  Character& p = player();
  p.setNowMurder();
  wait(0.6f);
  p.setNowMurder();
  EXPECT_TRUE(p.nowMurder);
  wait(0.3f);
  EXPECT_TRUE(p.nowMurder);
  wait(0.15f);  // 1 s after the first call, 0.45 s after the second
  EXPECT_FALSE(p.nowMurder);

  p.setNowSwing();
  EXPECT_TRUE(p.nowSwing);
  wait(1.05f);
  EXPECT_FALSE(p.nowSwing);
}

TEST_F(CrimeMarks, TheZombieAlarmClearsBothFlagsInsteadOfRaisingOne) {
  struct Case {
    const char* what;
    void (Character::*raise)();
  } cases[] = {{"swing", &Character::setNowSwing}, {"murder", &Character::setNowMurder}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Character& p = player();
    // The alarm must be off here, or the two calls below would clear the flags instead of setting
    // them up; the round before leaves it on.
    Main::isZombie = false;
    p.setNowMurder();
    p.setNowSwing();
    Main::isZombie = true;
    (p.*k.raise)();
    EXPECT_FALSE(p.nowMurder);
    EXPECT_FALSE(p.nowSwing);
  }
}

TEST_F(CrimeMarks, AFlagAlsoEndsWithTheActionCoolDown) {
  Character& c = person(3);
  c.timer4 = 0.2f;
  c.setNowSwing();
  // livingFrame is called directly, without the frame loop that runs delayed calls, so the
  // cool-down is what lowers the flag. 3 frames are 0.1 s, all 8 about 0.27 s, past the 0.2 s set
  // above.
  for (int frame = 0; frame < 3; ++frame) c.livingFrame();
  EXPECT_TRUE(c.nowSwing);  // 0.1 s: the cool-down still runs
  for (int frame = 0; frame < 5; ++frame) c.livingFrame();
  EXPECT_FALSE(c.nowSwing);  // well before the second is out
}

TEST_F(CrimeMarks, ForgivingACulpritEndsOnlyWhatConcernsIt) {
  struct Marks {
    int n, state, murderNo;
    int stateAfter, murderNoAfter;
  } marks[] = {
      {0, st::gotoCapture, people::player, st::freetime, -1},
      {1, st::escape, people::player, st::freetime, -1},
      {3, st::gotoCapture, 5, st::gotoCapture, 5},
      {4, st::escape, 5, st::escape, 5},
      {5, st::freetime, people::player, st::freetime, -1},
  };
  for (const Marks& m : marks) {
    Character& c = person(m.n);
    c.state = m.state, c.murderNo = m.murderNo, c.goalNo = m.murderNo;
    // Both chasers are frozen, so the end of the test can tell the released one (0) from the one
    // whose culprit is another (3).
    c.freeze = m.state == st::gotoCapture;
  }
  player().nowMurder = player().nowSwing = true;
  player().clearMurderNo(people::player);
  EXPECT_FALSE(player().nowMurder);
  EXPECT_FALSE(player().nowSwing);
  for (const Marks& m : marks) {
    SCOPED_TRACE(m.n);
    const Character& c = person(m.n);
    EXPECT_EQ(c.state, m.stateAfter);
    EXPECT_EQ(c.murderNo, m.murderNoAfter);
  }
  EXPECT_FALSE(person(0).freeze);
  EXPECT_EQ(person(0).goalNo, -1);
  EXPECT_TRUE(person(3).freeze);
}

TEST_F(CrimeMarks, WitnessesForgetCulpritsWhoDiedOrTurned) {
  struct Case {
    const char* what;
    void (*change)(Character&);
    bool forgotten;
  } cases[] = {
      {"alive", [](Character&) {}, false},
      {"dead", [](Character& c) { c.isDead = true; }, true},
      {"turned", [](Character& c) { c.type = kind::zombified; }, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    freshWorld();
    k.change(person(5));
    person(3).murderNo = 5;
    person(0).updateMurderNo();  // on anyone, for everyone
    EXPECT_EQ(person(3).murderNo, k.forgotten ? -1 : 5);
  }
}

TEST_F(CrimeMarks, AChaseEndsWhenItsCulpritIsForgivenOrDead) {
  Character& chaser = person(3);
  chaser.type = kind::classTeacher;
  chaser.murderNo = 5;
  chaser.state = st::gotoCapture;
  chaser.newGoal();
  world->step(4 * 30);  // past the pause before a teacher sets off
  EXPECT_EQ(chaser.state, st::gotoCapture);
  // goalNo was not set here: the chase takes it from murderNo.
  EXPECT_EQ(chaser.goalNo, 5);
  person(5).isDead = true;
  world->step(2);
  EXPECT_EQ(chaser.state, st::freetime);
  EXPECT_EQ(chaser.murderNo, -1);
}

}  // namespace
}  // namespace test
