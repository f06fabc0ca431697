// A zombie's bite: both hold still, the victim is killed and eaten, stands up and turns; a bite cut
// short lets both go; a bitten player plays on as a zombie.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/physics/character_controller.h"
#include "tests/game/danger/zombie_world.h"

namespace test {
namespace {

using st = Character::st;
constexpr int kFps = 30;

class ZombieBite : public ZombieWorld {
 protected:
  // The bite alone: the zombie's own hunt, which bites by itself, is stopped first.
  static void bite(Character& zombie, int victim) {
    zombie.stopAllRoutines();
    zombie.startRoutine(zombie.ZombieAttack(victim));
  }

  // Frames stepped until the test holds, or -1 when it did not within `frames`.
  int framesUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return i;
      world->step();
    }
    return done() ? frames : -1;
  }
};

TEST_F(ZombieBite, ABittenPersonIsKilledEatenAndRaisedAsAZombie) {
  Main::speed4 = 2;
  Character& victim = at(kind::student, 0, 0);
  Character& zombie = zombieAt(kind::zombified, 0, 1);
  zombie.emotion = 0;
  zombie.hungry = 80;
  bite(zombie, victim.no);
  EXPECT_TRUE(victim.freeze);
  EXPECT_TRUE(zombie.freeze);
  EXPECT_EQ(zombie.emotion, 10);
  EXPECT_LT(engine::distance(zombie.transform().position(), victim.transform().position()), 0.01f);

  const int toKill = framesUntil([&] { return victim.isDead; }, 10 * kFps);
  ASSERT_GE(toKill, 2 * kFps) << "the attack plays, then 2 real seconds";
  EXPECT_EQ(balloon(zombie), "狼吞虎咽");
  EXPECT_NEAR(zombie.hungry, 40, 0.1f) << "halved";
  ASSERT_TRUE(zombie.anim);
  EXPECT_TRUE(zombie.anim->getBool("ZomEat"));

  // Eating: 4 game seconds at double speed and 1 real one; then back on the animated body, and half a
  // real second later a zombie.
  world->step(3 * kFps - 2);
  EXPECT_TRUE(victim.isDead);
  world->step(3);
  EXPECT_FALSE(victim.isDead);
  EXPECT_TRUE(victim.isNoRagDoll);
  EXPECT_EQ(victim.type, kind::student);
  EXPECT_NEAR(zombie.hungry, 0, 0.01f);
  EXPECT_FALSE(zombie.anim->getBool("ZomEat"));
  EXPECT_EQ(balloon(zombie), "");
  const int toTurn = framesUntil([&] { return victim.type == kind::zombified; }, kFps);
  EXPECT_NEAR(toTurn, kFps / 2, 2);
  EXPECT_EQ(victim.state, st::zombie);
  EXPECT_FALSE(victim.freeze);
  EXPECT_FALSE(zombie.freeze);
}

TEST_F(ZombieBite, AZombiePlayerEatsFaster) {
  Main::speed4 = 2;
  Character& victim = at(kind::student, 0, 0);
  place(*me, 0, 1);
  me->makeZombie(people::player);
  bite(*me, victim.no);
  ASSERT_GE(framesUntil([&] { return victim.isDead; }, 10 * kFps), 0);
  // 3 game seconds at double speed, and 1 real one.
  const int eating = framesUntil([&] { return !victim.isDead; }, 10 * kFps);
  EXPECT_NEAR(eating, 5 * kFps / 2, 1);
}

TEST_F(ZombieBite, TheOldManEatsInSilence) {
  Character& victim = at(kind::student, 0, 0);
  Character& zombie = zombieAt(kind::zombieMan, 0, 1);
  bite(zombie, victim.no);
  ASSERT_GE(framesUntil([&] { return victim.isDead; }, 10 * kFps), 0);
  EXPECT_EQ(balloon(zombie), "");
}

TEST_F(ZombieBite, AVictimOutOfReachIsNotBitten) {
  Character& victim = at(kind::student, 0, 0);
  Character& zombie = zombieAt(kind::zombified, 0, 2.5f, false);
  bite(zombie, victim.no);
  EXPECT_FALSE(victim.freeze);
  EXPECT_FALSE(zombie.freeze);
  world->step(10 * kFps);
  EXPECT_FALSE(victim.isDead);
  EXPECT_EQ(victim.type, kind::student);
}

TEST_F(ZombieBite, ABittenPlayerPlaysOnAsAZombie) {
  place(*me, 0, 0);
  me->hungry = 10;
  me->state = st::freetime;
  Character& zombie = zombieAt(kind::zombified, 0, 1);
  bite(zombie, people::player);
  EXPECT_FALSE(me->freeze) << "the player is never held";
  ASSERT_GE(framesUntil([&] { return me->type == kind::zombified; }, 20 * kFps), 0);
  EXPECT_FALSE(me->isDead);
  EXPECT_FALSE(Main::isGameOver);
  EXPECT_EQ(me->hungry, 100);
  EXPECT_EQ(me->state, st::freetime);
  if (me->cc) {
    EXPECT_TRUE(me->cc->enabled());
  }
  EXPECT_FALSE(zombie.freeze);
}

TEST_F(ZombieBite, ABiteNeverCancelsAGameOverAlreadyUnderWay) {
  place(*me, 0, 0);
  Character& zombie = zombieAt(kind::zombified, 0, 1);
  Main::isGameOver = true;  // caught a moment before
  bite(zombie, people::player);
  ASSERT_GE(framesUntil([&] { return me->type == kind::zombified; }, 20 * kFps), 0);
  EXPECT_TRUE(Main::isGameOver);
}

// However the zombie's bite is cut short, nobody is left frozen.
TEST_F(ZombieBite, ABiteCutShortLetsBothGo) {
  enum class Cut { killed, redispatched, removed, cured };
  for (const Cut cut : {Cut::killed, Cut::redispatched, Cut::removed, Cut::cured}) {
    for (const int atSecond : {1, 4}) {  // before the kill and while eating
      SCOPED_TRACE(static_cast<int>(cut) * 10 + atSecond);
      freshWorld();
      Character& victim = at(kind::student, 0, 0);
      Character& zombie = zombieAt(kind::zombified, 0, 1);
      bite(zombie, victim.no);
      world->step(atSecond * kFps);
      ASSERT_TRUE(victim.freeze);
      switch (cut) {
        case Cut::killed: zombie.kill(zombie.transform().forward(), 0); break;
        case Cut::redispatched: zombie.newGoal(); break;
        case Cut::removed: zombie.removeBody(); break;
        case Cut::cured: me->RestoreZombie(zombie.no); break;
      }
      EXPECT_FALSE(victim.freeze);
      if (cut != Cut::cured) {
        EXPECT_FALSE(zombie.freeze);
      }
      world->step(10 * kFps);
      EXPECT_EQ(victim.type, kind::student) << "the bite never went on";
    }
  }
}

TEST_F(ZombieBite, AZombieCuredMidBiteIsLetGoByItsCurer) {
  Character& victim = at(kind::student, 0, 0);
  Character& zombie = zombieAt(kind::zombified, 0, 1);
  bite(zombie, victim.no);
  world->step(kFps);
  me->RestoreZombie(zombie.no);
  world->step();
  EXPECT_TRUE(zombie.freeze);
  EXPECT_EQ(zombie.type, kind::student);
}

}  // namespace
}  // namespace test
