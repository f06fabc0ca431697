// Divaz's post: she sets off after two real seconds, ends within about a metre of the post facing as it
// faces, tries again from where she is when stuck, and stays at the post in her state.
#include <gtest/gtest.h>

#include "game/director/main2.h"
#include "game/vocab/people.h"
#include "tests/game/schedule/routine_world.h"

namespace {

using engine::Vec3;

class DivazPost : public test::RoutineWorld {
 protected:
  void makeWorld() override { post = world->find("/Main2")->getComponent<Main2>()->wayPoints.at(8); }

  Character* divaz() {
    Character* c = person(people::divaz, kind::divaz, post->transform().position() + Vec3(4, 0, 3));
    c->showTalkText("Hello");
    c->transform().setRotation(engine::euler(0, 70, 0) * post->transform().rotation());
    dispatch(c, st::divaz);
    return c;
  }

  engine::Ref<engine::SceneObject> post;
};

TEST_F(DivazPost, SetsOffAfterTwoRealSecondsAtAnyGameSpeed) {
  for (float speed4 : {1.0f, 5.0f}) {
    SCOPED_TRACE(speed4);
    freshWorld();
    Main::speed4 = speed4;
    Character* c = divaz();
    int frames = 1;
    for (world->step(); c->goal.get() != post.get() && frames < 90; ++frames) world->step();
    EXPECT_GE(frames, 59);
    EXPECT_LE(frames, 62);
    EXPECT_EQ(balloon(c), "");
    EXPECT_GE(c->speed, 1);
    EXPECT_LE(c->speed, 2);
    EXPECT_EQ(c->goalNo, -1);
    EXPECT_LE(glm::length(c->goalBias), 1.5f);
  }
}

TEST_F(DivazPost, EndsFacingThePostAndStaysInHerState) {
  Character* c = divaz();
  seconds(2.1f);
  ASSERT_EQ(c->goal.get(), post.get());
  // Stuck: a new offset and a fresh walk.
  const Vec3 first = c->goalBias;
  c->isGoal2 = true;
  world->step();
  EXPECT_FALSE(c->isGoal2);
  EXPECT_NE(c->goalBias, first);
  EXPECT_EQ(c->goal.get(), post.get());

  arrive(c);
  world->step(2);
  EXPECT_EQ(c->transform().rotation(), post->transform().rotation());
  EXPECT_LE(engine::distance(c->transform().position(), post->transform().position()), 1.5f);
  EXPECT_EQ(c->state, st::divaz);
  EXPECT_FALSE(c->routine.running());
}

}  // namespace
