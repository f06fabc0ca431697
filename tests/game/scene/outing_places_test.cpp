// What the sea outing, the ski run and the shrine visit look up: the beach way point and the ten sea
// chairs on the beach, the lift's boarding stop by its first station, the start of a run over the
// slope's snow, the two ski boards, and the shrine's way point before its hall.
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

TEST_F(OutingPlaces, TheShrinesHallStandsBeforeItsVisitorsAndTheWalkGoesRoundIt) {
  const Vec3 spot = wayPoint(13);
  EXPECT_EQ(spot, scene::kShrineSpot);
  engine::SceneObject* body = world->find("/Shrine/Hall/body");
  ASSERT_TRUE(body);
  ASSERT_TRUE(world->find("/Shrine/Gate"));
  // Visitors pray facing north from up to 3 m either side of the way point and behind it: the hall is
  // what they look at, its front well clear of them.
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::rayCast(spot + Vec3(0, 1.5f, 0), Vec3(0, 0, 1), 20, 1, hit));
  EXPECT_EQ(hit.object.get(), body);
  EXPECT_GT(hit.distance, 3);
  for (float x : {-3.0f, 0.0f, 3.0f})
    for (float z : {-3.0f, 0.0f}) EXPECT_TRUE(reaches(spot + Vec3(x, 0, z))) << x << ", " << z;
  // Nobody walks through the hall; from behind it the way leads round.
  const Vec3 hall = body->transform().position();
  EXPECT_FALSE(reaches(Vec3(hall.x, 0, hall.z)));
  const Vec3 behind(hall.x, 0, hall.z + body->transform().lossyScale().z);
  ASSERT_TRUE(reaches(behind));
  engine::NavPath path;
  ASSERT_TRUE(engine::NavMesh::calculatePath(behind, spot, engine::kNavAllAreas, path));
  EXPECT_EQ(path.status, engine::NavPathStatus::Complete);
  EXPECT_GT(path.corners.size(), 2u) << "it turns past a corner of the hall";
}

}  // namespace
