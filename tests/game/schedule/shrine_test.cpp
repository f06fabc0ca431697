// A visit to the shrine: where before it the person ends up, the pause, the prayer pose and the way
// back into free time.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "game/director/main2.h"
#include "tests/game/schedule/routine_world.h"

namespace {

using engine::Vec3;

class Shrine : public test::RoutineWorld {
 protected:
  void makeWorld() override { shrine = world->find("/Main2")->getComponent<Main2>()->wayPoints.at(13); }

  Character* visitor() {
    Character* c = person(5, kind::student, shrine->transform().position() + Vec3(5, 0, 5));
    giveAnimator(c);
    c->transform().setRotation(engine::euler(0, 70, 0));
    dispatch(c, st::shrine);
    world->step(2);
    return c;
  }

  engine::Ref<engine::SceneObject> shrine;
};

TEST_F(Shrine, TheSpotLiesBesideOrBehindTheShrineNeverInFront) {
  float mostAside = 0, mostBehind = 0;
  for (int visit = 0; visit < 12; ++visit) {
    SCOPED_TRACE(visit);
    freshWorld();
    Character* c = visitor();
    EXPECT_EQ(balloon(c), "去神社");
    EXPECT_GE(c->speed, 2.5f);
    EXPECT_LE(c->speed, 4);
    arrive(c);
    world->step();
    const Vec3 off = c->transform().position() - shrine->transform().position();
    EXPECT_LE(std::abs(off.x), 3);
    EXPECT_LE(off.z, 0);
    EXPECT_GE(off.z, -3);
    EXPECT_FLOAT_EQ(off.y, 0);
    mostAside = std::max(mostAside, std::abs(off.x));
    mostBehind = std::max(mostBehind, -off.z);
  }
  // The draws spread over the whole area.
  EXPECT_GT(mostAside, 1.5f);
  EXPECT_GT(mostBehind, 1.5f);
}

TEST_F(Shrine, StandsPraysAndGoesBackToFreeTime) {
  Character* c = visitor();
  arrive(c);
  world->step(2);
  EXPECT_EQ(c->transform().rotation(), engine::kIdentity);
  EXPECT_EQ(balloon(c), "");
  EXPECT_EQ(c->anim->getFloat("speed"), 0);
  EXPECT_FALSE(c->isPoseDanceAnime);

  // 1 to 5 s standing, then the pose for 10 to 20 s.
  int standing = 1;
  for (; standing < 6 * 30 && !c->isPoseDanceAnime; ++standing) world->step();
  EXPECT_GE(standing, 30 - 1);
  EXPECT_LE(standing, 5 * 30 + 2);
  world->step();
  EXPECT_TRUE(c->anim->stateIs("Pose7"));
  EXPECT_EQ(c->state, st::shrine);

  int praying = 1;
  for (; praying < 21 * 30 && c->state == st::shrine; ++praying) world->step();
  EXPECT_GE(praying, 10 * 30 - 2);
  EXPECT_LE(praying, 20 * 30 + 2);
  EXPECT_EQ(c->state, st::freetime);
  EXPECT_EQ(c->anim->nextStateName(), "") << "back to idle at once";
  EXPECT_FALSE(c->anim->stateIs("Pose7"));
}

TEST_F(Shrine, PausesShortenWithTheGameSpeed) {
  Main::speed4 = 5;
  Character* c = visitor();
  arrive(c);
  int frames = 0;
  for (; frames < 25 * 30 && c->state == st::shrine; ++frames) world->step();
  EXPECT_EQ(c->state, st::freetime);
  EXPECT_LE(frames, 5 * 30 + 4);  // at most 25 game seconds, five times as fast
}

}  // namespace
