// The love injection: the cafe show, the zombie cure and the healing variant, and what each leaves
// behind when it ends or is stopped.
#include <gtest/gtest.h>

#include "engine/render/particle_emitter.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "tests/game/schedule/routine_world.h"

namespace {

using engine::Vec3;
using test::RoutineWorld;

constexpr int kActor = people::naoko, kTarget = 10;

class LoveInjection : public RoutineWorld {
 protected:
  // The actor with a heart effect of her own at her chest, and the target 3 m in front of her.
  void makeWorld() override {
    RoutineWorld::makeWorld();
    actor = person(kActor, kind::naoko);
    giveAnimator(actor);
    auto effect = world->scene.create("HeartParticle");
    effect->transform().setParent(&actor->transform(), false);
    effect->transform().setLocalPosition(Vec3(0, 1.2f, 0));
    actor->heart = effect->addComponent<engine::render::ParticleEmitter>();
    actor->heart->stop();
    home = effect->transform().position();
    target = person(kTarget, kind::student, actor->transform().position() + Vec3(0, 0, 3));
    target->cafeState = 3;
    target->reputation.assign(people::recorded, 0);
  }

  // Frames until the actor is let go, at most `limit`.
  int framesFrozen(int limit) {
    int n = 0;
    while (actor->freeze && n < limit) {
      world->step();
      ++n;
    }
    return n;
  }

  void expectActorReleased() {
    EXPECT_FALSE(actor->freeze);
    EXPECT_FALSE(actor->heart->emitting());
    EXPECT_EQ(actor->heart->object().transform().position(), home);
  }

  Character* actor = nullptr;
  Character* target = nullptr;
  Vec3 home{0};
};

TEST_F(LoveInjection, TheCafeShowTakesTwoPassesOfFortyFramesAndPleasesTheCustomer) {
  Main::speed4 = 10;  // the show counts frames, not game time
  actor->startRoutine(actor->stateHeartAttack(kTarget));
  EXPECT_TRUE(actor->freeze);
  EXPECT_TRUE(actor->heart->emitting());
  EXPECT_EQ(balloon(actor), "萌，萌，萌~ ~！");
  world->step(20);
  EXPECT_GT(actor->heart->object().transform().position().z, home.z) << "the heart flies toward the target";
  const int frames = 20 + framesFrozen(200);
  EXPECT_GE(frames, 80);
  EXPECT_LE(frames, 84);
  expectActorReleased();
  EXPECT_EQ(balloon(actor), "");
  EXPECT_FLOAT_EQ(actor->getReputation(kTarget), 5);
}

TEST_F(LoveInjection, ACustomerWhoLeavesEndsTheShowWithoutLiking) {
  actor->startRoutine(actor->stateHeartAttack(kTarget));
  world->step(50);
  target->cafeState = 0;
  world->step(2);
  expectActorReleased();
  EXPECT_FLOAT_EQ(actor->getReputation(kTarget), 0);
}

TEST_F(LoveInjection, ACustomerGoneBeforeTheShowGetsNone) {
  target->cafeState = 0;
  actor->startRoutine(actor->stateHeartAttack(kTarget));
  EXPECT_FALSE(actor->freeze);
  EXPECT_FALSE(actor->heart->emitting());
}

TEST_F(LoveInjection, TheZombieCureTurnsTheTargetBackAndLetsItGoAMomentLater) {
  target->type = kind::zombified;
  target->freeze = true;
  actor->startRoutine(actor->stateHeartAttack2(kTarget));
  const int frames = framesFrozen(500);
  EXPECT_GE(frames, 400);
  EXPECT_LE(frames, 406);
  expectActorReleased();
  EXPECT_FALSE(kind::isZombie(target->type));
  EXPECT_TRUE(target->freeze);
  seconds(4.1f);
  EXPECT_FALSE(target->freeze);
}

TEST_F(LoveInjection, TheHealingVariantHealsTheTargetFully) {
  target->hpMax = 80;
  target->hp = 10;
  target->freeze = true;
  actor->startRoutine(actor->stateHeartAttack3(kTarget));
  framesFrozen(500);
  EXPECT_FLOAT_EQ(target->hp, 80);
  seconds(4.1f);
  EXPECT_FALSE(target->freeze);
}

// Switched away mid-show, the actor still gets her freedom and her heart back, and a held target its own.
TEST_F(LoveInjection, AShowStoppedEarlyReleasesActorAndTarget) {
  for (int which = 0; which < 3; ++which) {
    freshWorld();
    target->freeze = which > 0;
    if (which == 0) actor->startRoutine(actor->stateHeartAttack(kTarget));
    if (which == 1) actor->startRoutine(actor->stateHeartAttack2(kTarget));
    if (which == 2) actor->startRoutine(actor->stateHeartAttack3(kTarget));
    world->step(30);
    ASSERT_TRUE(actor->freeze) << which;
    actor->stopAllRoutines();
    world->step();
    expectActorReleased();
    EXPECT_FALSE(target->freeze) << which;
  }
}

}  // namespace
