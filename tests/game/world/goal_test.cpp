// The basketball basket: a loose "bball" dropping through it sounds the basket and cheers the player.
#include "game/world/goal.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "game/director/object_names.h"
#include "game/world/point.h"
#include "tests/game/person/person_world.h"

namespace {

using engine::Vec3;

// The ball is put straight into the ring of the gym's basket, and the score is read from three
// places: the recorded plays of se40, the player's emotion and the floating text in the scene. The
// ball waits 1 m above the ring until drop() moves it in, so a test can first change the mood, the
// ball's name or its parent.
class Basket : public test::PersonWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PersonWorld::makeWorld());
    p = player();
    ASSERT_TRUE(p && p->anim);
    ring = world->find("/SCHOOL_ALL/gym/Goal");
    ASSERT_TRUE(ring && ring->getComponent<Goal>());
    ball = engine::Templates::create("bball", ring->transform().position() + Vec3(0, 1, 0));
    ASSERT_TRUE(ball);
    removeCloneSuffix(ball.get());
    world->step();
    // Cleared after the first step, so that baskets() counts only what drop() causes.
    engine::Audio::clearPlays();
  }
  // The ball drops into the ring.
  void drop() {
    ball->transform().setPosition(ring->transform().position());
    world->step(2);
  }
  int baskets() const {
    int n = 0;
    for (const auto& play : engine::Audio::plays()) n += play.clip == main->se40;
    return n;
  }
  bool cheered() const {
    for (const auto& o : world->scene.objects())
      if (const auto* t = o->getComponent<point>(); t && t->text == "+10 情绪") return true;
    return false;
  }

  Character* p = nullptr;
  engine::SceneObject* ring = nullptr;
  engine::Ref<engine::SceneObject> ball;
};

TEST_F(Basket, ALooseBallThroughTheRingCheersThePlayer) {
  p->emotion = 20;
  drop();
  EXPECT_EQ(baskets(), 1);
  EXPECT_FLOAT_EQ(p->emotion, 30);
  EXPECT_EQ(p->fukidasi ? p->fukidasi->text() : "", "太好了");
  EXPECT_TRUE(cheered());
}

TEST_F(Basket, TheMoodStopsAtAHundred) {
  p->emotion = 95;
  drop();
  // 95 and 10 would make 105, but the mood is capped.
  EXPECT_FLOAT_EQ(p->emotion, 100);
}

TEST_F(Basket, ABallSomebodyHoldsScoresNothing) {
  auto hand = world->scene.create("hand", ball->transform().position());
  // Having a parent is enough to count as held: this hand is a bare object that belongs to no
  // person. The parent stays while drop() moves the ball.
  ball->transform().setParent(&hand->transform(), true);
  p->emotion = 20;
  drop();
  EXPECT_EQ(baskets(), 0);
  EXPECT_FLOAT_EQ(p->emotion, 20);
  EXPECT_FALSE(cheered());
}

TEST_F(Basket, OtherThingsThroughTheRingScoreNothing) {
  // The same ball on the same way scores nothing under another name, so the name decides.
  ball->setName("vball");
  drop();
  EXPECT_EQ(baskets(), 0);
}

}  // namespace
