/*
 * Tests the updates that move a person's meters: needsUpdate() for hunger, bladder, stamina, magic
 * and oxygen, moodUpdate() for the mood and walkingNeedsUpdate() for the cost of walking. The
 * tests write the meters, call the update directly, for a span of time through forSeconds() where
 * a rate matters, and compare the result. Drowning is part of needsUpdate() and depends on
 * posture, position and the player's carry links as well as on the person's own fields.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene.h"
#include "game/world/animal.h"
#include "tests/game/person/stage_world.h"

namespace test {
namespace {

using st = Character::st;
using Needs = StageWorld;

// The expected values are ten seconds of a steady rate. A student in free time gains 0.006 hunger
// and 0.02 bladder a second, and 0.1 stamina, which takes 50 to 51. After school and at home
// hunger grows by 0.008 and the bladder stands still.
TEST_F(Needs, RatesByStateAndKind) {
  struct Case {
    int kind, state;
    float hunger, bladder, stamina;  // after 10 s from 0, 0 and 50
  } cases[] = {
      {kind::student, st::freetime, 0.06f, 0.2f, 51}, {kind::student, st::afterSchool, 0.08f, 0, 51},
      {kind::student, st::home, 0.08f, 0, 51},        {kind::clerk, st::freetime, 0, 0.2f, 51},
      {kind::crowd2, st::freetime, 0, 0.2f, 51},      {kind::naoko, st::freetime, 0, 0.2f, 51},
      {kind::zombieMan, st::freetime, 0.06f, 0, 50},  // zombies only get hungry
  };
  Character& c = person(3);
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << k.kind << " state " << k.state);
    c.type = k.kind;
    c.state = k.state;
    c.hungry = c.urine = 0;
    c.power = 50;
    forSeconds(10, [&] { c.needsUpdate(); });
    EXPECT_NEAR(c.hungry, k.hunger, 1e-3);
    EXPECT_NEAR(c.urine, k.bladder, 1e-3);
    EXPECT_NEAR(c.power, k.stamina, 1e-2);
  }
}

TEST_F(Needs, ClampsAndMagic) {
  Character& c = person(3);
  // Some values start outside their range and must be cut back. Magic at 99.99 and oxygen at 99.9
  // start just inside, so a single update has to lift them to the top and stop at exactly 100.
  c.power = 120, c.hungry = -5, c.urine = 130, c.emotion = -300, c.mp = 99.99f, c.magicLevel = 2, c.o2 = 99.9f;
  c.needsUpdate();
  EXPECT_EQ(c.power, 100);
  EXPECT_EQ(c.hungry, 0);
  EXPECT_EQ(c.urine, 100);
  EXPECT_EQ(c.emotion, -100);
  EXPECT_EQ(c.mp, 100);
  EXPECT_EQ(c.o2, 100);
  c.mp = -20;  // magic points have no floor
  c.needsUpdate();
  // One update may add a little magic, so the check allows a small rise from -20; a floor at 0
  // would fail it.
  EXPECT_LT(c.mp, -19.9f);
}

// Oxygen runs down from 45 and the balloon follows it: "hello" is still there at about 40, gone by
// 39, replaced by the first warning by 29 and by the call for help by 9. Each loop stops at the
// first update below its mark.
TEST_F(Needs, DrowningTalksThenKills) {
  for (bool zombieNear : {false, true}) {
    SCOPED_TRACE(zombieNear ? "zombie near" : "no zombie");
    // The first pass ends with person 3 dead, so the second needs somebody still alive.
    Character& c = person(zombieNear ? 4 : 3);
    Main::isZombie = zombieNear;
    Main::humanKillerCount = 0;
    c.inWater = c.isCrouch = true;
    c.o2 = 45;
    c.showTalkText("hello");
    forSeconds(1, [&] { c.needsUpdate(); });
    EXPECT_NEAR(c.o2, 40, 0.1);  // net loss of 5 per second
    EXPECT_EQ(balloon(c.no), "hello");
    while (c.o2 >= 39) c.needsUpdate();
    EXPECT_EQ(balloon(c.no), "");
    while (c.o2 >= 29) c.needsUpdate();
    EXPECT_EQ(balloon(c.no), "(无法呼吸)");
    while (c.o2 >= 9) c.needsUpdate();
    EXPECT_EQ(balloon(c.no), "(帮帮我)");
    while (!c.isDead && c.o2 > 0) c.needsUpdate();
    EXPECT_TRUE(c.isDead);
    EXPECT_EQ(c.o2, 0);
    // A drowning adds to the kill count only while the zombie flag is off.
    EXPECT_EQ(Main::humanKillerCount, zombieNear ? 0 : 1);
  }
}

TEST_F(Needs, ADrownedPlayerEndsTheGame) {
  Character& p = person(people::player);
  p.inWater = p.isCrouch = true;
  // Less than one update uses up, so the single call below is enough to kill.
  p.o2 = 0.01f;
  p.needsUpdate();
  EXPECT_TRUE(p.isDead);
  EXPECT_TRUE(Main::isGameOver);
  EXPECT_EQ(Main::humanKillerCount, 0);
}

// How deep the sea must be depends on posture. Standing, a person breathes at a height of -1.9 and
// drowns at -1.972; crouching, -1 is already too deep, and dragged, -0.7 is. The same crouch at z
// -209 is still on the shore.
TEST_F(Needs, WhoDrownsWhere) {
  auto pet = world->scene.create("cat");
  struct Case {
    const char* what;
    engine::Vec3 at;  // absolute; the sea lies at z below -210
    bool inWater, crouch, dragged, carried, petInArms, drowns;
  } cases[] = {
      {"in water standing", {0, 0, 0}, true, false, false, false, false, false},
      {"in water crouching", {0, 0, 0}, true, true, false, false, false, true},
      {"in water dragged", {0, 0, 0}, true, false, true, false, false, true},
      {"in water carried", {0, 0, 0}, true, false, false, true, false, true},
      // A pet in the player's arms marks isDakko too; the person is not the one carried.
      {"in water, player holds a pet", {0, 0, 0}, true, false, false, true, true, false},
      {"deep sea", {0, -1.972f, -211}, false, false, false, false, false, true},
      {"shallow sea", {0, -1.9f, -211}, false, false, false, false, false, false},
      {"sea, dragged", {0, -0.7f, -211}, false, false, true, false, false, true},
      {"sea, crouching", {0, -1, -211}, false, true, false, false, false, true},
      {"shore, crouching", {0, -1, -209}, false, true, false, false, false, false},
  };
  Character& c = person(3);
  Character& p = person(people::player);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    object(3).transform().setPosition(k.at);
    c.inWater = k.inWater;
    c.isCrouch = k.crouch;
    // The links hold the number of the person being moved, here 3, and -1 for nobody.
    p.isDrag2 = k.dragged ? 3 : -1;
    p.isDakko = k.carried ? 3 : -1;
    // Reset to null in rows without a pet, so that the pet row does not change how isDakko is read
    // in the rows after it.
    p.dakkoAnimal = k.petInArms ? pet->addComponent<animal>() : nullptr;
    c.o2 = 50;
    c.needsUpdate();
    // Any drop below the starting 50 counts as drowning.
    EXPECT_EQ(c.o2 < 50, k.drowns) << c.o2;
  }
}

// Each limit is strict, and one need past its limit is enough: hunger above 70, stamina below 20
// or bladder above 79. The mood then loses 0.05 a second, so 10 becomes 9.5 after ten seconds.
TEST_F(Needs, MoodFallsWithStrongNeeds) {
  struct Case {
    float hunger, stamina, bladder;
    bool falls;
  } cases[] = {{70, 20, 79, false}, {70.1f, 20, 79, true}, {70, 19.9f, 79, true}, {70, 20, 79.1f, true}};
  Character& c = person(3);
  for (const Case& k : cases) {
    c.hungry = k.hunger, c.power = k.stamina, c.urine = k.bladder, c.emotion = 10;
    forSeconds(10, [&] { c.moodUpdate(); });
    EXPECT_NEAR(c.emotion, k.falls ? 9.5f : 10, 1e-3) << k.hunger << " " << k.stamina << " " << k.bladder;
  }
}

// At speed 2 walking costs 0.3 stamina and adds 0.12 hunger a second: over ten seconds 50 falls to
// 47 and 0 rises to 1.2.
TEST_F(Needs, WalkingCostsStaminaAndFood) {
  Character& c = person(3);
  c.speed = 2;
  c.power = 50;
  c.hungry = 0;
  forSeconds(10, [&] { c.walkingNeedsUpdate(); });
  EXPECT_NEAR(c.power, 47, 1e-2);
  EXPECT_NEAR(c.hungry, 1.2f, 1e-3);
  c.state = st::afterSchool;
  c.walkingNeedsUpdate();
  EXPECT_NEAR(c.power, 47, 1e-2);
}

}  // namespace
}  // namespace test
