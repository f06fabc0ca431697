// The player's close attacks: the knife stab's wound after 3.2 s, and the ten syringe medicines with
// whom each one touches; both let the frozen pair go however they end.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_text.h"
#include "game/vocab/medicines.h"
#include "game/world/syringe.h"
#include "tests/game/danger/danger_world.h"

namespace {

// The frame a wait of that many seconds ends in, counted from the frame it starts in.
int framesOf(float seconds) { return static_cast<int>(std::ceil(seconds * 1e6f / test::GameWorld::kFrameMicros)); }

// Runs the player's knife and syringe routines against a person beside them and looks at both at
// chosen frames. The tests freeze the pair by hand before starting a routine, because letting them
// go is the routine's part, also when stopAllRoutines() cuts it short. Injection puts a syringe in
// the hand, and its inject() runs up to the push at 1.6 s, so the waits after it count from the
// push. Checks of a delay stop two frames early, then step over the limit.
class CloseAttack : public test::DangerWorld {
 protected:
  void makeWorld() override {
    DangerWorld::makeWorld();
    // The member named player hides the inherited function of that name, hence the qualified call.
    // It is set here so that a world made anew brings its own player.
    player = this->PersonWorld::player();
  }

  // A started person of that kind beside the player, in health and able to take a wound at once.
  Character& victim(int kind) {
    // Stands about 0.7 m away, half a metre along x and along z. With timer3 at 0 a wound can
    // land, and a value above 0 afterwards tells that one did.
    Character& v = spawned(kind);
    v.transform().setPosition(player->transform().position() + engine::Vec3(0.5f, 0, 0.5f));
    v.hp = v.hpMax = 100;
    v.timer3 = 0;
    return v;
  }

  // Rounds up to whole frames, so at least the time asked for goes by.
  void seconds(float s) { world->step(framesOf(s)); }

  std::string balloon(const Character& c) const { return c.fukidasi ? c.fukidasi->text() : ""; }

  Character* player = nullptr;
};

// ---- The knife ----

TEST_F(CloseAttack, TheStabWoundsTheSpineAfterItsTimeAndLetsBothGo) {
  Character& v = victim(kind::crowd);
  // Far more health than the usual 100, so that the wound shows as a loss of health on a living
  // victim.
  v.hp = v.hpMax = 1000;
  v.freeze = player->freeze = true;
  player->startRoutine(player->KnifeAttack(v.no));
  // The limit is bracketed: nothing has happened after 94 frames, and after 97 the wound is in and
  // both are free.
  world->step(94);
  EXPECT_FLOAT_EQ(v.hp, 1000) << "3.2 s not yet over";
  EXPECT_TRUE(v.freeze);
  EXPECT_TRUE(player->freeze);
  world->step(3);
  EXPECT_LT(v.hp, 1000);
  EXPECT_GT(v.timer3, 0) << "the wound landed";
  EXPECT_FALSE(v.freeze);
  EXPECT_FALSE(player->freeze);
}

TEST_F(CloseAttack, AStabCutShortLetsBothGoWithoutAWound) {
  Character& v = victim(kind::crowd);
  v.hp = v.hpMax = 1000;
  v.freeze = player->freeze = true;
  player->startRoutine(player->KnifeAttack(v.no));
  world->step(20);
  player->stopAllRoutines();
  // Together with the 20 frames before, this goes well past the stab's 97, so a wound still
  // pending would have landed by now.
  world->step(100);
  EXPECT_FALSE(v.freeze);
  EXPECT_FALSE(player->freeze);
  EXPECT_FLOAT_EQ(v.hp, 1000);
}

// ---- The syringe ----

class Injection : public CloseAttack {
 protected:
  void makeWorld() override {
    CloseAttack::makeWorld();
    auto item = engine::Templates::create("syringe");
    ASSERT_TRUE(item);
    player->holdItem = item;
    // This has to come before any fill(), which would otherwise be undone when the syringe starts.
    world->step();  // the syringe starts empty
    player->syr = item->getComponent<Syringe>();
    ASSERT_TRUE(player->syr);
  }

  void fill(int medicineNo) {
    player->syr->no = medicineNo;
    // The name appears in the player's balloon, so number 7 is announced as Med7.
    player->syr->mname = "Med" + std::to_string(medicineNo);
    // The attack does nothing with an empty syringe, so each further injection needs a new fill().
    player->syr->empty = false;
  }

  // Fills the syringe, freezes both as the attack does, and injects, up to the frame the plunger is in.
  void inject(Character& v, int medicineNo) {
    fill(medicineNo);
    v.freeze = player->freeze = true;
    player->startRoutine(player->SyringeAttack(v.no));
    // An effect that works at once can be checked right after this; a delayed one needs its own
    // wait on top.
    seconds(1.6f);
  }
};

TEST_F(Injection, ThePushSpendsTheSyringeSaysWhatWentInAndLetsBothGo) {
  Character& v = victim(kind::student);
  fill(medicine::heal);
  v.freeze = player->freeze = true;
  player->startRoutine(player->SyringeAttack(v.no));
  // No frame has run yet: startRoutine() itself carries the routine to its first wait, and the
  // syringe is spent before that.
  EXPECT_TRUE(player->syr->empty) << "spent at once";
  world->step(framesOf(1.6f) - 2);
  EXPECT_TRUE(player->freeze);
  world->step(2);
  EXPECT_FALSE(v.freeze);
  EXPECT_FALSE(player->freeze);
  EXPECT_EQ(balloon(*player), "Med7注入");
  auto* look = player->holdItem->getComponentInChildren<engine::render::MeshRenderer>();
  ASSERT_TRUE(look);
  // The syringe's mesh shows the first of the syringe materials once the push is over.
  EXPECT_EQ(look->material(), main->syringeMat.at(0));
}

TEST_F(Injection, TheMessageIsEnglishInEnglish) {
  Main::English = true;
  Character& v = victim(kind::student);
  inject(v, medicine::heal);
  EXPECT_EQ(balloon(*player), "I injected Med7");
}

TEST_F(Injection, AUsedUpSyringeDoesNothingButLetGo) {
  Character& v = victim(kind::student);
  // With 1 of 100 health a working heal could not be missed.
  v.hp = 1;
  v.hpMax = 100;
  fill(medicine::heal);
  // Must follow fill(), which marks the syringe as full.
  player->syr->empty = true;
  v.freeze = player->freeze = true;
  player->startRoutine(player->SyringeAttack(v.no));
  seconds(2);
  EXPECT_FLOAT_EQ(v.hp, 1);
  EXPECT_EQ(balloon(*player), "");
  EXPECT_FALSE(v.freeze);
  EXPECT_FALSE(player->freeze);
}

TEST_F(Injection, ASyringeDroppedBeforeThePushIsSpentWithoutEffect) {
  Character& v = victim(kind::student);
  v.hp = 1;
  v.hpMax = 100;
  fill(medicine::heal);
  v.freeze = player->freeze = true;
  player->startRoutine(player->SyringeAttack(v.no));
  world->step(10);
  // Dropped at frame 10, after the syringe was spent but before the push, so the medicine is lost.
  player->holdItem = nullptr;
  seconds(2);
  EXPECT_TRUE(player->syr->empty);
  EXPECT_FLOAT_EQ(v.hp, 1);
  EXPECT_EQ(balloon(*player), "");
  EXPECT_FALSE(v.freeze) << "let go before the held item is looked at";
  EXPECT_FALSE(player->freeze);
}

TEST_F(Injection, AnInjectionCutShortLetsBothGo) {
  Character& v = victim(kind::student);
  fill(medicine::heal);
  v.freeze = player->freeze = true;
  player->startRoutine(player->SyringeAttack(v.no));
  world->step(10);
  player->stopAllRoutines();
  world->step();
  EXPECT_FALSE(v.freeze);
  EXPECT_FALSE(player->freeze);
}

TEST_F(Injection, PoisonHoldsTheLivingVictimThenKillsIt) {
  Character& v = victim(kind::crowd);
  inject(v, medicine::poison);
  // Halfway through the hold of about 10 s: the victim is held and shown as apprehended, but
  // alive.
  seconds(5);
  EXPECT_TRUE(v.wait);
  EXPECT_TRUE(v.anim->getBool("APPREHENDED"));
  EXPECT_FALSE(v.isDead);
  seconds(5);
  EXPECT_TRUE(v.isDead);
  EXPECT_FALSE(v.wait);
}

TEST_F(Injection, PoisonDoesNothingToTheDeadNorBehindTheClosedGate) {
  for (const bool gateClosed : {false, true}) {
    SCOPED_TRACE(gateClosed ? "gate closed" : "dead victim");
    freshWorld();
    Main::iOS = gateClosed;
    Character& v = victim(kind::crowd);
    // Only the first case needs a dead victim; behind the closed gate the victim is alive and has
    // to stay so.
    if (!gateClosed) {
      v.noBloodkill(v.transform().forward(), 0, 0);
      world->step(2);
    }
    inject(v, medicine::poison);
    // The push itself still takes place and is announced; only the poison's effect is left out.
    EXPECT_EQ(balloon(*player), "Med0注入");
    // One second more than the 10 s after which the poison kills.
    seconds(11);
    EXPECT_FALSE(v.wait);
    EXPECT_EQ(v.isDead, !gateClosed);
    Main::iOS = false;
  }
}

TEST_F(Injection, ThePoisonedVictimIsReleasedWhenTheInjectionIsCutShort) {
  Character& v = victim(kind::crowd);
  inject(v, medicine::poison);
  seconds(6);
  ASSERT_TRUE(v.wait);
  // The hold is part of the player's routine, so it is the player's routines that are stopped, not
  // the victim's.
  player->stopAllRoutines();
  world->step();
  EXPECT_FALSE(v.wait);
  EXPECT_FALSE(v.isDead);
}

TEST_F(Injection, ReviveBringsTheDeadBackAndTheyGiveThanks) {
  Character& dead = victim(kind::student);
  dead.noBloodkill(dead.transform().forward(), 0, 0);
  world->step(2);
  inject(dead, medicine::revive);
  world->step(framesOf(4) - 2);
  EXPECT_TRUE(dead.isDead) << "the revival takes 4 s";
  world->step(2);
  EXPECT_FALSE(dead.isDead);
  // The thanks come 1.5 s after the revival; the other second is slack.
  seconds(1.5f + 1);
  EXPECT_EQ(balloon(dead), "谢谢");

  Character& alive = victim(kind::student);
  alive.hp = 1;
  inject(alive, medicine::revive);
  // Twice the 4 s a revival takes, so a late effect on the living would show.
  seconds(8);
  EXPECT_FLOAT_EQ(alive.hp, 1) << "nothing for the living";
}

TEST_F(Injection, SleepKnocksTheAwakeOutAfterItsTime) {
  Character& v = victim(kind::student);
  inject(v, medicine::sleep);
  world->step(framesOf(5) - 2);
  EXPECT_FALSE(v.sleep);
  world->step(2);
  EXPECT_TRUE(v.sleep);
  // Exact, because the timer is read in the frame that sets it, before it has counted down.
  EXPECT_FLOAT_EQ(v.sleepTimer, 300);
  EXPECT_EQ(v.murderNo, -1);
  EXPECT_FALSE(v.isNoRagDoll) << "fallen as a ragdoll";
  EXPECT_EQ(balloon(v), "ZZzzz");
}

TEST_F(Injection, SleepRenewsTheSleepOfTheSleepingAtOnceWithoutTheFall) {
  Character& v = victim(kind::student);
  v.sleep = true;
  v.sleepTimer = 10;
  inject(v, medicine::sleep);
  // No 5 s wait here: the sleeping victim's timer jumps from 10 to 300 at the push. The tolerance
  // allows for what has already run off.
  EXPECT_NEAR(v.sleepTimer, 300, 0.1f);
  EXPECT_TRUE(v.isNoRagDoll);
}

TEST_F(Injection, ZombifyHoldsTheHumanThenTurnsIt) {
  Character& v = victim(kind::student);
  inject(v, medicine::zombify);
  seconds(5);
  EXPECT_TRUE(v.wait);
  EXPECT_TRUE(v.anim->getBool("APPREHENDED"));
  EXPECT_TRUE(kind::isHuman(v.type));
  seconds(5);
  EXPECT_TRUE(kind::isZombie(v.type));
  EXPECT_FALSE(v.wait);
  // A victim without an animator after the change counts as not held.
  EXPECT_FALSE(v.anim && v.anim->getBool("APPREHENDED"));
}

TEST_F(Injection, CureTurnsAZombieBackHoldsItAWhileAndItGivesThanks) {
  Character& v = victim(kind::student);
  player->makeZombie(v.no);
  // Gives the change into a zombie two frames to finish; the cure works only on that kind.
  world->step(2);
  ASSERT_EQ(v.type, kind::zombified);
  inject(v, medicine::cure);
  seconds(5);
  EXPECT_EQ(v.type, kind::student);
  // This is a second freeze, set by the cure; the one from the attack ended at the push.
  EXPECT_TRUE(v.freeze) << "coming to itself";
  seconds(5);
  EXPECT_FALSE(v.freeze);
  EXPECT_EQ(v.murderNo, -1);
  seconds(1);
  EXPECT_EQ(balloon(v), "谢谢");
}

TEST_F(Injection, ACureCutShortStillLetsTheCuredGo) {
  Character& v = victim(kind::student);
  player->makeZombie(v.no);
  world->step(2);
  inject(v, medicine::cure);
  // Falls between the change back, seen by 5 s, and the release by 10 s, so the victim is
  // certainly still held by the cure.
  seconds(6);
  ASSERT_TRUE(v.freeze);
  player->stopAllRoutines();
  world->step();
  EXPECT_FALSE(v.freeze);
}

TEST_F(Injection, CureLeavesHumansTheOldManAndTheZombieGirlAsTheyAre) {
  for (const int k : {kind::student, kind::zombieMan, kind::zombieGirl}) {
    SCOPED_TRACE(k);
    freshWorld();
    Character& v = victim(k);
    inject(v, medicine::cure);
    // Longer than the whole cure takes on a zombie, so a late change of kind would be caught.
    seconds(11);
    EXPECT_EQ(v.type, k);
  }
}

TEST_F(Injection, TheNeedsMedicinesWorkAfterTheirTimeOnTheirOwnKinds) {
  const struct {
    int medicineNo, kind;
    // A function for each row lets one loop read urine for one medicine and hunger for the other.
    std::function<float(const Character&)> value;
    float expected;
  } table[] = {
      {medicine::diuretic, kind::student, [](const Character& c) { return c.urine; }, 60},
      {medicine::diuretic, kind::zombieMan, [](const Character& c) { return c.urine; }, 10},
      {medicine::hunger, kind::student, [](const Character& c) { return c.hungry; }, 100},
      {medicine::hunger, kind::zombieMan, [](const Character& c) { return c.hungry; }, 100},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(std::to_string(row.medicineNo) + " on kind " + std::to_string(row.kind));
    freshWorld();
    Character& v = victim(row.kind);
    // Both needs start at 10, so no effect reads as 10, as for the diuretic on zombieMan, while
    // the student goes to 60.
    v.urine = 10;
    v.hungry = 10;
    inject(v, row.medicineNo);
    world->step(framesOf(5) - 2);
    // The tolerance of 1 covers the needs' own drift while the world runs.
    EXPECT_NEAR(row.value(v), 10, 1) << "not yet";
    world->step(2);
    EXPECT_NEAR(row.value(v), row.expected, 1);
  }
}

TEST_F(Injection, HealRestoresHealthAtOnceEvenForTheDead) {
  Character& v = victim(kind::student);
  v.hp = 1;
  // A maximum of 80, not the usual 100, shows that health returns to the victim's own limit and
  // not to a fixed number.
  v.hpMax = 80;
  inject(v, medicine::heal);
  EXPECT_FLOAT_EQ(v.hp, 80);
}

TEST_F(Injection, IceAndStoneEncaseTheBodyButSparePoliceShopStaffAndTheZombieGirl) {
  const struct {
    int medicineNo, kind;
    bool encased;
  } table[] = {
      {medicine::ice, kind::student, true},   {medicine::stone, kind::student, true},
      {medicine::ice, kind::zombieMan, true}, {medicine::ice, kind::vuruzu, false},
      {medicine::stone, kind::naoko, false},  {medicine::ice, kind::zombieGirl, false},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(std::to_string(row.medicineNo) + " on kind " + std::to_string(row.kind));
    freshWorld();
    Character& v = victim(kind::student);  // a body with its renderer; the rule goes by kind
    v.type = row.kind;
    ASSERT_TRUE(v.skinRender);
    // Ice starts from a body already marked as stone and has to clear that mark; stone starts
    // unmarked and has to set it.
    v.isRocked = row.medicineNo == medicine::ice;
    inject(v, row.medicineNo);
    const bool ice = row.medicineNo == medicine::ice;
    // The push has already let the victim go, so a freeze seen here comes from the casing.
    EXPECT_EQ(v.freeze, row.encased);
    if (!row.encased) continue;
    EXPECT_EQ(v.isIced, ice);
    EXPECT_EQ(v.isRocked, !ice);
    EXPECT_FLOAT_EQ(v.anim->speed, 0);
    const auto slots = v.skinRender->sharedMaterials();
    // The casing has to cover the first two material slots alike, so a body with fewer would prove
    // nothing.
    ASSERT_GE(slots.size(), 2u);
    EXPECT_EQ(slots[0], ice ? main->iced : main->petrify);
    EXPECT_EQ(slots[1], slots[0]);
  }
}

TEST_F(Injection, SelfInjectionWorksOnThePlayer) {
  fill(medicine::hunger);
  player->hungry = 0;
  // The player's own number makes attacker and victim the same person.
  player->startRoutine(player->SyringeAttack(player->no));
  seconds(1.6f + 5);
  EXPECT_FLOAT_EQ(player->hungry, 100);

  // The first injection spent the syringe, so it is filled again.
  fill(medicine::ice);
  player->startRoutine(player->SyringeAttack(player->no));
  seconds(1.6f);
  EXPECT_TRUE(player->isIced);
  // Attacker and victim share one freeze flag here, so the casing has to set it after the push has
  // cleared it.
  EXPECT_TRUE(player->freeze) << "held in the ice";
}

}  // namespace
