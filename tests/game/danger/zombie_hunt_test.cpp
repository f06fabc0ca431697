/*
 * Runs the zombies' hunt in a live world, from the first wait through roaming and chasing to the
 * bite and the pause after it. A test places a zombie and frozen people near the gate, starts the
 * hunt with newGoal, lets frames pass and then reads speed and goalNo, which is the number of the
 * person sought or -1. An ordinary zombie stands for its first 4 s, so its checks come shortly
 * after that. Tests that try several cases in one world send the used characters 300 m away, lest
 * they disturb the next case.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/nav/nav_mesh.h"
#include "engine/physics/colliders.h"
#include "engine/scene/scene.h"
#include "game/vocab/activities.h"
#include "tests/game/danger/crime_world.h"

namespace test {
namespace {

using st = Character::st;

// The world steps in frames while the tests think in seconds; this must match the length of the
// frame the world runs at.
constexpr int kFramesPerSecond = 30;

// A zombie at the gate's open ground facing +z, its hunt started afresh, and everybody else far off.
class ZombieHunt : public CrimeWorld {
 protected:
  // The player is itself a possible victim within 15 m, so it waits 60 m off until a test places
  // it. A fatal failure in the base only leaves the base's function; the wrapper stops here too,
  // before the player is used.
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(CrimeWorld::makeWorld());
    place(*me, -60, 0);
  }

  // The zombie girl hunts in a state of her own, zombie2. The state is set before newGoal so that
  // the restarted hunt finds it in place.
  Character& zombie(int kind, float x = 0) {
    Character& z = at(kind, x, 0);
    z.state = kind == kind::zombieGirl ? st::zombie2 : st::zombie;
    z.newGoal();
    return z;
  }
  // A human who stays where it is put (a frozen person neither flees nor walks).
  Character& victim(int kind, float x, float z) {
    Character& c = at(kind, x, z);
    c.freeze = true;
    return c;
  }
  // The cast drops a part of a frame: 4.5 s gives 135 frames.
  void seconds(float s) { world->step(static_cast<int>(s * kFramesPerSecond)); }
};

// Roaming has one exact speed, so from equals to; a chase draws a speed between 1.2 and 1.6 times
// the roaming one. On day 12 that is 0.95 roaming and 1.14 to 1.52 chasing, and day 20 asks for no
// more. The tennis and swimming clubs add a tenth (0.6 becomes 0.66), but only for the zombified
// kind: a zombieMan with the tennis club keeps 0.6 to 0.8.
TEST_F(ZombieHunt, SpeedsGrowWithTheDay) {
  const struct Case {
    int day, kind, club;
    bool withVictim;
    float from, to;
  } cases[] = {
      {0, kind::zombieMan, 0, false, 0.5f, 0.5f},
      {0, kind::zombieMan, 0, true, 0.6f, 0.8f},
      {3, kind::zombieMan, 0, false, 0.55f, 0.55f},
      {5, kind::zombified, 0, true, 0.72f, 0.96f},
      {12, kind::zombieMan, 0, false, 0.95f, 0.95f},
      {12, kind::zombieMan, 0, true, 1.14f, 1.52f},
      {20, kind::zombieBadGirl, 0, true, 1.14f, 1.52f},
      {0, kind::zombified, activity::tennis, true, 0.66f, 0.88f},
      {0, kind::zombified, activity::swimming, true, 0.66f, 0.88f},
      {0, kind::zombieMan, activity::tennis, true, 0.6f, 0.8f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("day " + std::to_string(k.day) + ", kind " + std::to_string(k.kind) + ", club " +
                 std::to_string(k.club) + (k.withVictim ? ", chasing" : ", roaming"));
    main->day = k.day;
    Character* v = k.withVictim ? &victim(kind::student, 0, 6) : nullptr;
    Character& z = at(k.kind, 0, 0);
    z.clubNo = k.club;
    z.state = st::zombie;
    z.newGoal();
    EXPECT_FLOAT_EQ(z.speed, 0);  // the first 4 s it stands
    seconds(4.1f);
    // The small margin absorbs float rounding at the ends of the range.
    EXPECT_GE(z.speed, k.from - 1e-4f);
    EXPECT_LE(z.speed, k.to + 1e-4f);
    EXPECT_EQ(z.goalNo, v ? v->no : -1);
    // Retires the pair before the next case: the routines are stopped so that nobody walks back,
    // and 300 m puts both out of the next zombie's reach.
    z.isExit = true;
    z.stopAllRoutines();
    z.transform().setPosition(scene::kGate + engine::Vec3(0, 0, 300));
    if (v) v->transform().setPosition(scene::kGate + engine::Vec3(0, 0, 300));
  }
}

// Being human is not enough: police and shop staff are passed over, and so is anyone iced or
// petrified. Each case differs from the plain student in one respect, so a failure points at one
// rule.
TEST_F(ZombieHunt, HuntsOnlyHumansItMaySeeAndMayBite) {
  const struct Case {
    std::string what;
    int kind;
    bool iced, rocked, master, hunted;
  } cases[] = {
      {"a student", kind::student, false, false, false, true},
      {"a delinquent", kind::badBoy, false, false, false, true},
      {"the police", kind::vuruzu, false, false, false, false},
      {"the shop staff", kind::naoko, false, false, false, false},
      {"an iced student", kind::student, true, false, false, false},
      {"a petrified student", kind::student, false, true, false, false},
      {"its master", kind::student, false, false, true, false},
      {"another zombie", kind::zombified, false, false, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Character& v = victim(k.kind, 1, 5);
    v.isIced = k.iced;
    v.isRocked = k.rocked;
    Character& z = zombie(kind::zombieMan);
    // Set after the hunt has started, which is early enough because the zombie stands for 4 s
    // before it picks anyone.
    if (k.master) z.zomMaster = v.no;
    seconds(4.3f);
    EXPECT_EQ(z.goalNo == v.no, k.hunted);
    for (Character* c : {&z, &v}) {
      c->isExit = true;
      c->stopAllRoutines();
      c->transform().setPosition(scene::kGate + engine::Vec3(0, 0, 300));
    }
  }
}

// Player and zombie share x = 15, so the distance between them is simply the player's z: 14.5 lies
// just inside the limit and 16 just outside.
TEST_F(ZombieHunt, ThePlayerIsHuntedWithinFifteenMetresOnly) {
  for (const float away : {14.5f, 16.f}) {
    SCOPED_TRACE(std::to_string(away) + " m");
    // East of the pool that lies north of the gate, where a swimmer's head is under the water.
    place(*me, 15, away);
    me->freeze = true;
    Character& z = zombie(kind::zombieMan, 15);
    seconds(4.3f);
    EXPECT_EQ(z.goalNo == people::player, away < 15);
    z.isExit = true;
    z.stopAllRoutines();
    z.transform().setPosition(scene::kGate + engine::Vec3(0, 0, 300));
  }
}

// The wall stands halfway to the victim, 6 m wide and reaching from 1 m below the gate's level to
// 3 m above it, so it cuts the line of sight. The speed check shows that the zombie had finished
// its wait and passed the victim over.
TEST_F(ZombieHunt, AHumanBehindAWallIsNotHunted) {
  Character& v = victim(kind::student, 0, 5);
  auto wall = world->scene.create("wall", scene::kGate + engine::Vec3(0, 1, 2.5f));
  wall->addComponent<engine::BoxCollider>()->setSize(engine::Vec3(6, 4, 0.2f));
  Character& z = zombie(kind::zombieMan);
  seconds(4.3f);
  EXPECT_NE(z.goalNo, v.no);
  EXPECT_GT(z.speed, 0);  // it roams instead
}

// The stages are awaited in order: within half a metre, frozen for the bite, free again. Each wait
// has a frame limit, so a stuck hunt fails instead of running forever.
TEST_F(ZombieHunt, ChasesItsVictimDownAndPausesAfterTheBite) {
  Character& v = victim(kind::student, 2, 7);
  Character& z = zombie(kind::zombieMan);
  ASSERT_TRUE(stepUntil([&] { return z.getDistance(v.no) < 0.5f; }, 30 * kFramesPerSecond));
  ASSERT_TRUE(stepUntil([&] { return z.freeze; }, 8)) << "the next tick bites";
  ASSERT_TRUE(stepUntil([&] { return !z.freeze; }, 12 * kFramesPerSecond));
  world->step(1);
  EXPECT_TRUE(kind::isZombie(v.type));
  // The pause: it stands where it bit, whether or not its walk had reported the arrival.
  EXPECT_FLOAT_EQ(z.speed, 0);
  const engine::Vec3 bitAt = z.transform().position();
  seconds(2);
  EXPECT_LT(engine::distance(z.transform().position(), bitAt), 0.05f);
  EXPECT_FLOAT_EQ(z.speed, 0);
}

// The master stands about 1.4 m away, inside the 2 m the zombie keeps to. Looking once a second
// for 15 s also catches one that wanders off later.
TEST_F(ZombieHunt, StandsByItsMasterWithoutAVictim) {
  place(*me, 1, 1);
  me->freeze = true;
  Character& z = zombie(kind::zombieMan);
  z.zomMaster = people::player;
  seconds(4.5f);  // its first walk sets off, and the next tick finds the master near
  for (int i = 0; i < 15; ++i) {
    seconds(1);
    EXPECT_LT(z.getDistance(people::player), 2) << i << " s";
    EXPECT_FLOAT_EQ(z.speed, 0) << i << " s";
  }
}

// At 8 m the player would be prey for any other zombie; as the master it is walked to instead, at
// one of two fixed speeds, 1.0 or 2.5.
TEST_F(ZombieHunt, WalksToItsMasterWhenFarFromIt) {
  place(*me, 0, 8);
  me->freeze = true;
  Character& z = zombie(kind::zombieMan);
  z.zomMaster = people::player;
  seconds(4.3f);
  EXPECT_EQ(z.goalNo, -1);  // its first walk is a roam; the master is sought after an arrival or a chase given up
  EXPECT_FLOAT_EQ(z.speed, 0.5f);
  ASSERT_TRUE(stepUntil([&] { return z.goalNo == people::player; }, 20 * kFramesPerSecond));
  world->step();
  EXPECT_TRUE(z.speed == 1.0f || z.speed == 2.5f) << z.speed;
  ASSERT_TRUE(stepUntil([&] { return z.getDistance(people::player) < 2; }, 30 * kFramesPerSecond));
}

// She has no opening wait: one frame in she roams already at 0.88 (1.1 times 0.8), and her chase
// runs at 2.24 (2.8 times 0.8).
TEST_F(ZombieHunt, TheZombieGirlRoamsThenChasesFast) {
  Character& z = zombie(kind::zombieGirl);
  world->step();
  EXPECT_FLOAT_EQ(z.speed, 1.1f * 0.8f);
  EXPECT_EQ(z.goalNo, -1);

  // A student kept in her view: she sees it at a search, hesitates a moment and runs at it.
  Character& v = victim(kind::student, 0, 3);
  // This condition also acts: whenever stepUntil asks, the student is put back 3 m in front of
  // her, however she has turned, and then her goal is compared.
  const auto keepInView = [&] {
    const engine::Transform& t = z.transform();
    v.transform().setPosition(t.position() + t.forward() * 3.0f);
    return z.goalNo == v.no;
  };
  ASSERT_TRUE(stepUntil(keepInView, 4 * kFramesPerSecond));
  EXPECT_FLOAT_EQ(z.speed, 2.8f * 0.8f);
  ASSERT_TRUE(stepUntil([&] { return z.getDistance(v.no) < 0.5f; }, 10 * kFramesPerSecond));
}

// With a reach of 10, a drawn point may lie up to 21 m away (10 times 1.8, plus 3). In the loop
// the zombie's own place is refused, since that is the answer for a failed draw, which the last
// lines force by lifting it 300 m.
TEST_F(ZombieHunt, ARoamingPointLiesOnTheMeshOrIsWhereTheZombieStands) {
  Character& z = at(kind::zombieMan, 0, 0);
  const engine::Vec3 here = z.transform().position();
  for (int i = 0; i < 20; ++i) {
    const engine::Vec3 p = z.getZombieNextPos(10);
    EXPECT_NE(p, here);
    engine::NavHit hit;
    EXPECT_TRUE(engine::NavMesh::samplePosition(p, 0.1f, 1, hit));
    EXPECT_LT(engine::distance(p, here), 10 * 1.8f + 3);
  }
  z.transform().setPosition(here + engine::Vec3(0, 300, 0));  // no mesh within reach of any draw
  EXPECT_EQ(z.getZombieNextPos(10), here + engine::Vec3(0, 300, 0));
}

}  // namespace
}  // namespace test
