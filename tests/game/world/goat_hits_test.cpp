// The goat hit by shots and blows: it flinches and hurries on, dies when its health runs out, and
// bleeds when hit with the blood setting on, dead or alive.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/controller.h"
#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "game/world/goat.h"
#include "tests/game/world/effects_world.h"

namespace test {
namespace {

using engine::Vec3;

// The goat's clips as states, each played by name.
std::shared_ptr<const engine::AnimatorController> goatClips() {
  auto c = std::make_shared<engine::AnimatorController>("goat");
  // Each state bears its clip's name, so the tests can ask stateIs() for "hit" or "die".
  for (const char* clip : {"Idle_1.001", "Arm_goat|walk", "eat", "hit", "die"}) c->addState(0, clip);
  return c;
}

// Builds its own goat from a bare object, an Animator and the Goat component, so that each test
// starts from the component's own default values.
class GoatHits : public EffectsWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(EffectsWorld::makeWorld());
    auto o = world->scene.create("goat", kAt);
    o->addComponent<engine::Animator>()->setController(goatClips());
    goat = o->addComponent<Goat>();
    // The goat finds its main and its animator when it starts, which takes a step; the checks
    // below depend on it.
    world->step();
    ASSERT_TRUE(goat->main);
    ASSERT_TRUE(goat->anim);
    engine::Audio::clearPlays();
  }
  static constexpr Vec3 kAt{-200, 0, -80};

  int plays(const std::string& clip) const {
    int n = 0;
    for (const auto& play : engine::Audio::plays()) n += play.clip == clip ? 1 : 0;
    return n;
  }
  void hit(float damage) { goat->getDamage(damage, kAt + Vec3(0, 0.6f, 0)); }

  Goat* goat = nullptr;
};

TEST_F(GoatHits, AHitHurtsHurriesAndEndsARestAtOnce) {
  goat->anim->play("Idle_1.001");
  // A running timer stands for a rest, which the hit has to cut short.
  goat->timer = 8;
  hit(5);
  EXPECT_FLOAT_EQ(goat->hp, 25);
  EXPECT_FLOAT_EQ(goat->speed, 1.3f);
  EXPECT_EQ(goat->timer, 0);
  EXPECT_TRUE(goat->anim->stateIs("hit"));
  EXPECT_EQ(goat->state, Goat::roaming);
  hit(10);
  // Each hit multiplies the speed by 1.3, so two take it from 1 to 1.69.
  EXPECT_FLOAT_EQ(goat->speed, 1.3f * 1.3f);
}

TEST_F(GoatHits, TheLastHitKillsItForGood) {
  goat->state = Goat::toFeed;
  // It is hit in the middle of a chase, so death has to end the run and bring the speed back to 1.
  goat->speed = 2.5f;
  hit(10);
  hit(10);
  // Three hits of 10 use up exactly the 30 health it starts with.
  hit(10);
  EXPECT_EQ(goat->state, Goat::dead);
  EXPECT_EQ(goat->hp, 0);
  EXPECT_EQ(goat->speed, 1);
  EXPECT_TRUE(goat->anim->stateIs("die"));

  goat->anim->play("die");
  hit(10);
  EXPECT_EQ(goat->hp, 0);
  EXPECT_EQ(goat->speed, 1);
  EXPECT_TRUE(goat->anim->stateIs("die"));  // no more clips
}

TEST_F(GoatHits, ItBleedsWhenBloodIsOnEvenWhenDead) {
  for (bool dead : {false, true})
    for (bool blood : {false, true}) {
      SCOPED_TRACE(testing::Message() << "dead " << dead << ", blood " << blood);
      freshWorld();
      Main::BloodOk = blood;
      if (dead) goat->state = Goat::dead;
      // Five of 30 health does not kill, so the living goat is still alive when the blood is
      // checked.
      hit(5);
      EXPECT_EQ(plays(main->se6), blood ? 1 : 0);
      ASSERT_EQ(countNamed("Eff_Blood_1(Clone)"), blood ? 1 : 0);
      // Without blood there is no effect object, and lastNamed() would give null.
      if (!blood) continue;
      EXPECT_EQ(lastNamed("Eff_Blood_1(Clone)")->transform().position(), kAt + Vec3(0, 0.6f, 0));
      // The effect is gone after three seconds; one frame is added to be past the end.
      world->step(3 * 30 + 1);
      EXPECT_EQ(countNamed("Eff_Blood_1(Clone)"), 0);
    }
}

TEST_F(GoatHits, AboutHalfTheHitsOnALivingGoatMakeItCry) {
  // Enough health to outlive a hundred hits, as a dead goat no longer cries.
  goat->hp = goat->hpMax = 1e6f;
  for (int i = 0; i < 100; ++i) hit(1);
  // The cry is left to chance, so about 50 are expected in 100 hits; 31 to 69 pass, which a fair
  // draw hardly ever misses.
  EXPECT_GT(plays(main->se16), 30);
  EXPECT_LT(plays(main->se16), 70);

  engine::Audio::clearPlays();
  goat->state = Goat::dead;
  for (int i = 0; i < 20; ++i) hit(1);
  EXPECT_EQ(plays(main->se16), 0);
}

}  // namespace
}  // namespace test
