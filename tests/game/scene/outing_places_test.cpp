// What the sea outing and the ski run look up: the beach way point and the ten sea chairs on the
// beach, the lift's boarding stop by its first station, the start of a run over the slope's snow,
// and the two ski boards.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/casts.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/scene/authoring.h"
#include "game/schedule/sea.h"
#include "game/schedule/ski.h"
#include "tests/game/scene/scene_suite.h"

namespace {

using engine::Vec3;

class OutingPlaces : public test::SceneSuite {
 protected:
  static Vec3 wayPoint(int n) {
    engine::SceneObject* o = world->listEntry("/Main2/wayPoints", n);
    EXPECT_TRUE(o) << "way point " << n;
    return o ? o->transform().position() : Vec3(0);
  }
};

TEST_F(OutingPlaces, TheBeachAndEverySeaChairLieOnTheBeachWithinReach) {
  const Vec3 beach = wayPoint(sea::kBeachPoint);
  EXPECT_LE(beach.z, sea::kBeachLine);
  EXPECT_TRUE(reaches(beach));
  int lounge = 0, bench = 0, forTwo = 0;
  for (int i = 0; i < 10; ++i) {
    engine::SceneObject* chair = world->listEntry("/Main2/SeaChairs", i);
    ASSERT_TRUE(chair) << i;
    const Vec3 at = chair->transform().position();
    EXPECT_LE(at.z, sea::kBeachLine) << i;
    EXPECT_TRUE(reaches(at)) << i;
    lounge += chair->name() == "loungeChair";
    bench += chair->name() == "arbor_bench";
    forTwo += chair->name() == "Bench";
  }
  EXPECT_GT(lounge, 0);
  EXPECT_GT(bench, 0);
  EXPECT_GT(forTwo, 0) << "the bench the player shares with a lover";
  EXPECT_EQ(lounge + bench + forTwo, 10);
}

TEST_F(OutingPlaces, TheLiftStopIsInReachOfTheBoardingStation) {
  const Vec3 stop = wayPoint(ski::kLiftStop);
  EXPECT_TRUE(reaches(stop));
  EXPECT_LT(glm::distance(stop, wayPoint(33)), 5) << "the cars take people within 5 m of the station";
}

TEST_F(OutingPlaces, ARunStartsOverTheSnowFacingDownTheSlopeAndTheSlopeEndsBelowTheBottomHeight) {
  engine::SceneObject* start = world->listEntry("/Main2/wayPoints", ski::kRunStart);
  ASSERT_TRUE(start);
  const Vec3 at = start->transform().position();
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::rayCast(at, Vec3(0, -1, 0), 5, 1, hit));
  EXPECT_EQ(hit.object->name(), "snow");
  EXPECT_NEAR(hit.distance, scene::kSkiBoardRadius, 0.05f) << "a board's centre rides a radius over the snow";
  EXPECT_GE(at.y, ski::kBottomBelow + 10);
  EXPECT_LT(start->transform().forward().z, -0.99f) << "downhill is south";
  // The snow's foot meets the ground, where a board's centre is under the bottom height.
  const Vec3 foot = scene::kSkiSlopeFoot + Vec3(0, 1, 0.5f);
  ASSERT_TRUE(engine::Physics::rayCast(foot, Vec3(0, -1, 0), 5, 1, hit));
  EXPECT_LT(hit.point.y + scene::kSkiBoardRadius, ski::kBottomBelow);
  // The rails stand along both sides of it.
  for (float side : {-1.0f, 1.0f}) {
    EXPECT_TRUE(engine::Physics::lineCast(at, at + Vec3(side * scene::kSkiSlopeWidth, 0, 0), 1)) << side;
  }
}

TEST_F(OutingPlaces, BothBoardsSlideWithoutRollingAndNeverMeetTheirRiders) {
  for (const char* name : {"SkiBall", "SkiBall2"}) {
    auto board = engine::Templates::create(name);
    ASSERT_TRUE(board) << name;
    const auto* body = board->getComponent<engine::RigidBody>();
    ASSERT_TRUE(body) << name;
    EXPECT_FALSE(body->isKinematic()) << name;
    EXPECT_EQ(body->constraints(), engine::kFreezeRotation) << name;
    const auto* ball = board->getComponent<engine::SphereCollider>();
    ASSERT_TRUE(ball) << name;
    EXPECT_FLOAT_EQ(ball->radius(), scene::kSkiBoardRadius) << name;
    EXPECT_FALSE(engine::Layers::collides(board->layer(), scene::kPersonLayer)) << name;
    EXPECT_TRUE(engine::Layers::collides(board->layer(), engine::Layers::kDefault)) << name;
    engine::destroy(board.get());
  }
}

}  // namespace
