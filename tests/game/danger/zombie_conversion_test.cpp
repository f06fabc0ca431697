// A human turned into the zombie of its kind and a zombie cured back to the human it was.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/physics/character_controller.h"
#include "game/vocab/missions.h"
#include "tests/game/danger/zombie_world.h"

namespace test {
namespace {

using st = Character::st;

class ZombieConversion : public ZombieWorld {};

// Each person is given values the turn has to overwrite (hunger 20, urine 80, frozen, with a
// goal), so that 100, 0 and the cleared flags can only come from makeZombie. Kinds with a zombie
// of their own map one to one; student, nurse, crowd and hairdresser all end as the shared
// zombified kind.
TEST_F(ZombieConversion, EachHumanKindTurnsIntoItsZombieKind) {
  struct Case {
    int human, zombie;
  };
  const Case cases[] = {
      {kind::vuruzu, kind::zombieVuruzu}, {kind::naoko, kind::zombieNaoko}, {kind::badGirl, kind::zombieBadGirl},
      {kind::badBoy, kind::zombieBadBoy}, {kind::divaz, kind::zombieDivaz}, {kind::student, kind::zombified},
      {kind::nurse, kind::zombified},     {kind::crowd, kind::zombified},   {kind::hairdresser, kind::zombified},
  };
  float x = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.human);
    // The step is added before use, so the first person stands at x = 2 and the ninth at x = 18,
    // none on top of another.
    Character& c = at(k.human, x += 2, 0);
    c.hungry = 20;
    c.urine = 80;
    c.freeze = true;
    c.goal = Main::objectAt(people::player);
    // The call goes through the player but turns somebody else: the number passed picks the
    // person, not the object the method is called on.
    me->makeZombie(c.no);
    EXPECT_EQ(c.type, k.zombie);
    EXPECT_EQ(c.hungry, 100);
    EXPECT_EQ(c.urine, 0);
    EXPECT_EQ(c.state, st::zombie);
    EXPECT_FALSE(c.goal);
    EXPECT_FALSE(c.freeze);
    EXPECT_EQ(balloon(c), "");
    ASSERT_TRUE(c.anim);
    EXPECT_TRUE(c.anim->getBool("Zombie"));
  }
}

// A second turn would be visible in both fields: hunger would jump from 30 to 100 and zombie2
// would fall back to the plain zombie state.
TEST_F(ZombieConversion, AZombieIsNotTurnedAgain) {
  Character& z = zombieAt(kind::zombieGirl, 0, 0);
  z.hungry = 30;
  z.state = st::zombie2;
  me->makeZombie(z.no);
  EXPECT_EQ(z.type, kind::zombieGirl);
  EXPECT_EQ(z.hungry, 30);
  EXPECT_EQ(z.state, st::zombie2);
}

// All four pose flags, the crouch and a walking speed are set beforehand, so a pose that the turn
// forgot to clear shows up by name.
TEST_F(ZombieConversion, TheSeatedPoseEndsAndTheZombieWalkBegins) {
  Character& c = at(kind::student, 0, 0);
  ASSERT_TRUE(c.anim);
  for (const char* pose : {"Aim", "SitDown", "Crouch", "APPREHENDED"}) c.anim->setBool(pose, true);
  c.isCrouch = true;
  c.anim->setFloat("speed", 2);
  c.makeZombie(c.no);
  for (const char* pose : {"Aim", "SitDown", "Crouch", "APPREHENDED"}) EXPECT_FALSE(c.anim->getBool(pose)) << pose;
  EXPECT_FALSE(c.isCrouch);
  EXPECT_EQ(c.anim->getFloat("speed"), 0);
}

// The counterpart of the test before: the same student is turned, but while lying as a ragdoll.
// The kind and state still change, whereas the sitting flag and the crouch must survive, so the
// pose reset has to be skipped for such a body.
TEST_F(ZombieConversion, ABodyLyingAsARagdollOnlyChangesKindAndState) {
  Character& c = at(kind::student, 0, 0);
  ASSERT_TRUE(c.anim);
  c.anim->setBool("SitDown", true);
  c.isCrouch = true;
  // The flag is worded in the negative: false means that the body is a ragdoll now.
  c.isNoRagDoll = false;
  c.makeZombie(c.no);
  EXPECT_EQ(c.type, kind::zombified);
  EXPECT_EQ(c.state, st::zombie);
  EXPECT_TRUE(c.anim->getBool("SitDown"));
  EXPECT_TRUE(c.isCrouch);
}

// The player's state belongs to whoever steers it. With autoPlay off, freetime must remain after
// the turn; with it on, the state becomes zombie as for everybody else. Kind and hunger change in
// both passes.
TEST_F(ZombieConversion, ThePlayerKeepsItsStateUnlessAutoPlayDrivesIt) {
  for (const bool autoPlay : {false, true}) {
    SCOPED_TRACE(autoPlay);
    // The player is turned in the first pass, and a zombie is not turned again, so the second pass
    // needs a world of its own.
    freshWorld();
    Main::Auto = autoPlay;
    Character& chaser = at(kind::classTeacher, 0, 0);
    // A pursuit has two ends, the player's nowMurder and the pursuer's murderNo. The turn has to
    // clear both, the latter to -1, which stands for nobody.
    chaser.murderNo = people::player;
    chaser.state = st::gotoCapture;
    me->nowMurder = true;
    me->state = st::freetime;
    // The tag is read before the turn so that the change can be seen; where the player has no
    // status text, this part is passed over.
    const std::string tag = me->StatusText ? me->StatusText->text() : "";
    me->makeZombie(people::player);
    EXPECT_EQ(me->type, kind::zombified);
    EXPECT_EQ(me->hungry, 100);
    EXPECT_EQ(me->state, autoPlay ? st::zombie : st::freetime);
    EXPECT_FALSE(me->nowMurder) << "the player's crimes are forgiven";
    EXPECT_EQ(chaser.murderNo, -1);
    if (me->StatusText) {
      EXPECT_NE(me->StatusText->text(), tag);
    }
  }
}

class ZombieCure : public ZombieWorld {
 protected:
  // Puts a person in slot n itself, because the cure of an ordinary zombie goes by that number.
  // One frame runs first and the routines are stopped after it, so nothing but the turn and the
  // later cure acts on the person.
  Character& turnedAt(int n, int human) {
    Character& c = spawnAs(*main, n, human);
    world->step();
    c.stopAllRoutines();
    c.makeZombie(n);
    return c;
  }
};

TEST_F(ZombieCure, EachTurnedKindIsCuredBackToItsHumanKind) {
  const kind::TurnedKind cases[] = {{kind::vuruzu, kind::zombieVuruzu},
                                    {kind::naoko, kind::zombieNaoko},
                                    {kind::badGirl, kind::zombieBadGirl},
                                    {kind::badBoy, kind::zombieBadBoy},
                                    {kind::divaz, kind::zombieDivaz}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.human);
    // The zombie is left unheld, so that the freeze found afterwards is the cure's own doing.
    Character& z = zombieAt(k.zombie, 0, 0, false);
    me->RestoreZombie(z.no);
    EXPECT_EQ(z.type, k.human);
    EXPECT_EQ(z.state, st::freetime);
    EXPECT_TRUE(z.freeze) << "held until the curer lets go";
  }
}

// The zombified kind doesn't tell who the person was, so the cure has to derive it from the slot.
// Everybody here is spawned as a student: when slot people::clerk comes back as a clerk, that can
// only stem from its number. Both ends of the class teachers' range are tried.
TEST_F(ZombieCure, AnOrdinaryZombieGetsItsKindBackFromItsPersonNumber) {
  struct Case {
    int no, human;
  };
  const Case cases[] = {
      {people::firstStudent + 3, kind::student},
      {people::firstClassTeacher, kind::classTeacher},
      {people::firstClassTeacher + people::classTeachers - 1, kind::classTeacher},
      {people::clerk, kind::clerk},
      {people::principal, kind::principal},
      {people::nurse, kind::nurse},
      {people::crowd, kind::crowd},
      {people::crowd2, kind::crowd2},
      {people::naoko2, kind::zombified},  // no fixed kind in that slot: the kind stays, the rest of the cure runs
      {people::lecturer, kind::lecturer},
      {people::hairdresser, kind::hairdresser},
  };
  // Each in a slot past the last person.
  ASSERT_LE(static_cast<int>(Main::ch.size()), cases[0].no);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.no);
    Character& z = turnedAt(k.no, kind::student);
    // Without this check a failed turn would go unnoticed in the student's slot, where the kind
    // before and after is the same.
    ASSERT_EQ(z.type, kind::zombified);
    me->RestoreZombie(k.no);
    EXPECT_EQ(z.type, k.human);
    EXPECT_EQ(z.state, st::freetime);
    EXPECT_TRUE(z.freeze);
  }
}

// The message counts people from one, so #56 stands for slot 55 and #65 for slot 64. Both
// languages are covered, the language being chosen before each cure because message and balloon
// are worded during it.
TEST_F(ZombieCure, TheCureCompletesItsMissionAndNamesThePersonOneHigher) {
  Main::English = true;
  Character& z = turnedAt(people::principal, kind::principal);
  me->RestoreZombie(people::principal);
  EXPECT_TRUE(achieved(mission::restoreZombie));
  EXPECT_EQ(message(), "#56 " + me->getName(people::principal) + " restored");
  EXPECT_EQ(balloon(z), "What?");
  Main::English = false;
  Character& z2 = turnedAt(people::lecturer, kind::lecturer);
  me->RestoreZombie(people::lecturer);
  EXPECT_EQ(message(), "#65 " + me->getName(people::lecturer) + "变回人类了");
  EXPECT_EQ(balloon(z2), "咦？\n我怎么了？");
}

TEST_F(ZombieCure, TheZombiePoseEndsInIdle) {
  Character& z = zombieAt(kind::zombified, 0, 0, false);
  ASSERT_TRUE(z.anim);
  for (const char* pose : {"ZomCrawl", "ZomWalk", "ZomEat"}) z.anim->setBool(pose, true);
  me->RestoreZombie(z.no);
  for (const char* pose : {"Zombie", "ZomCrawl", "ZomWalk", "ZomEat"}) EXPECT_FALSE(z.anim->getBool(pose)) << pose;
  // The flags are cleared within the call, but the animator only moves to its idle state when a
  // frame runs.
  world->step();
  EXPECT_TRUE(z.anim->stateIs("idle"));
}

// Spawned zombies never were people, a student is human already, and -1 is no person at all. The
// mission check at the end covers all four calls: a cure that did nothing must not count as one.
TEST_F(ZombieCure, SpawnedZombiesHumansAndNobodyAreNotCured) {
  for (const int k : {kind::zombieMan, kind::zombieGirl, kind::student}) {
    SCOPED_TRACE(k);
    Character& c = k == kind::student ? at(k, 0, 0) : zombieAt(k, 0, 0, false);
    const int state = c.state;
    me->RestoreZombie(c.no);
    EXPECT_EQ(c.type, k);
    EXPECT_EQ(c.state, state);
    EXPECT_FALSE(c.freeze);
  }
  me->RestoreZombie(-1);
  EXPECT_FALSE(achieved(mission::restoreZombie));
}

TEST_F(ZombieCure, TheCuredPlayerKeepsItsStateAndWalksAgain) {
  me->makeZombie(people::player);
  me->state = st::freetime;
  // Switched off by hand, so that finding it enabled again proves the cure did it.
  if (me->cc) me->cc->setEnabled(false);
  me->RestoreZombie(people::player);
  EXPECT_EQ(me->type, kind::student);
  EXPECT_EQ(me->state, st::freetime);
  if (me->cc) {
    EXPECT_TRUE(me->cc->enabled());
  }
}

}  // namespace
}  // namespace test
