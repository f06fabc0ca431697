// The kick ball: the player kicks it forward by running into it, a person's kicking foot passes it to
// the nearest person a little way ahead, and a kick is followed by a cool-down.
#include "game/world/kick_ball.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "tests/game/world/effects_world.h"

namespace {

using engine::Vec3;

class KickBall : public test::EffectsWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(EffectsWorld::makeWorld());
    ballObject = world->find("/ball");
    ASSERT_TRUE(ballObject);
    kicked = ballObject->getComponent<ball>();
    ASSERT_TRUE(kicked && kicked->rb);
    kicker = Main::personAt(0);
    ASSERT_TRUE(kicker);
    // Everyone well away from the ball, the kicker beside it facing +x.
    for (int n = 0; n < static_cast<int>(Main::ch.size()); ++n)
      if (Character* c = Main::personAt(n)) place(*c, Vec3(40 + n * 3, 0, 0));
    place(*kicker, Vec3(-0.5f, 0, 0), 90);
    kicked->rb->setVelocity(Vec3(0));
  }

  // Puts the person `offset` from the ball, facing yaw.
  void place(Character& c, const Vec3& offset, float yaw = 0) {
    c.object().transform().setPositionAndRotation(at() + offset, engine::euler(0, yaw, 0));
  }
  Vec3 at() const { return ballObject->transform().position(); }
  Vec3 velocity() const { return kicked->rb->velocity(); }

  engine::Collider& footOf(Character& c) {
    engine::SceneObject* foot = engine::findDeepByName(&c.object(), "RightFoot");
    EXPECT_TRUE(foot);
    return *foot->getComponent<engine::Collider>();
  }
  void runInto(Character& c) {
    engine::Collision touch;
    touch.object = &c.object();
    touch.root = &c.object();
    kicked->onContactEnter(touch);
  }

  engine::SceneObject* ballObject = nullptr;
  ball* kicked = nullptr;
  Character* kicker = nullptr;
};

TEST_F(KickBall, ThePlayerRunningIntoItKicksItForwardAndUp) {
  place(*p, Vec3(0, 0, -0.5f), 0);
  runInto(*p);
  EXPECT_FLOAT_EQ(kicked->timer, ball::kCoolDown);
  const Vec3 v = velocity();
  EXPECT_NEAR(glm::length(v) * kicked->rb->mass(), 4, 1e-3f);
  EXPECT_NEAR(glm::dot(glm::normalize(v), glm::normalize(Vec3(0, 0.5f, 1))), 1, 1e-4f);
}

TEST_F(KickBall, ASecondKickWithinTheCoolDownDoesNothing) {
  runInto(*p);
  const Vec3 v = velocity();
  world->step(5);  // 0.17 s
  const Vec3 flying = velocity();
  runInto(*p);
  kicked->onTriggerEnter(footOf(*kicker));
  EXPECT_EQ(velocity(), flying);
  EXPECT_NE(v, Vec3(0));
}

TEST_F(KickBall, AKickingFootPassesToTheNearestPersonAhead) {
  Character& near = *Main::personAt(1);
  place(near, Vec3(6, 0, 1));  // ahead and 6 m off
  place(*p, Vec3(2, 0, 0));    // ahead but too close to the ball
  kicked->onTriggerEnter(footOf(*kicker));
  const Vec3 way = glm::normalize(glm::normalize(near.object().transform().position() - at()) + Vec3(0, 0.5f, 0));
  EXPECT_NEAR(glm::dot(glm::normalize(velocity()), way), 1, 1e-4f);
  EXPECT_NEAR(glm::length(velocity()) * kicked->rb->mass(), 5, 1e-3f);
}

TEST_F(KickBall, WithNobodyAheadOrTheFootThePlayersTheKickOnlyStartsTheCoolDown) {
  place(*Main::personAt(1), Vec3(-6, 0, 0));  // behind the kicker
  place(*p, Vec3(12, 0, 0));                  // ahead but too far
  for (Character* foot : {kicker, p}) {
    kicked->timer = 0;
    kicked->onTriggerEnter(footOf(*foot));
    EXPECT_FLOAT_EQ(kicked->timer, ball::kCoolDown);
    EXPECT_EQ(velocity(), Vec3(0));
  }
}

}  // namespace
