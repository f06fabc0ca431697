// The ball ground holds every piece the batting game and the kick ball look up, and its way points put
// the pitcher on the mound facing the plate.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/collider.h"
#include "game/director/main.h"
#include "game/director/main2.h"
#include "game/scene/areas.h"
#include "game/world/base_ball.h"
#include "game/world/kick_ball.h"
#include "tests/support/game_world.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

// Looks the ball ground's pieces up by scene path in one game world that the whole suite shares,
// then checks their colliders, components and positions. The world is built and stepped once
// before the first test and deleted after the last, so a test must leave it as it found it. The
// judging zones have to be triggers, while the infield and the mound have to be solid. The last
// test compares the way points with the pieces they stand for and with the yaw of the field.
class BallGround : public ::testing::Test {
 protected:
  static test::GameWorld* world;
  static void SetUpTestSuite() {
    world = new test::GameWorld();
    world->step();  // the way points are bound at the start step
  }
  static void TearDownTestSuite() {
    delete world;
    world = nullptr;
  }
  // False for a missing object, for one without a collider and for a solid collider alike, so a
  // test that expects false has to prove first that the object and its collider exist.
  static bool isTrigger(const SceneObject* o) {
    const auto* c = o ? o->getComponent<engine::Collider>() : nullptr;
    return c && c->isTrigger();
  }
};
test::GameWorld* BallGround::world = nullptr;

TEST_F(BallGround, TheZonesTheBallIsJudgedByAreThere) {
  for (const char* zone : {"Ground", "Ami", "Ami2", "Ami3", "ballTarget", "ballTarget2"})
    EXPECT_TRUE(isTrigger(world->find(std::string("/baseball_stadium01/") + zone))) << zone;
  for (const char* ground : {"infield", "pitching_mound"}) {
    const SceneObject* o = world->find(std::string("/baseball_stadium01/") + ground);
    ASSERT_TRUE(o) << ground;
    ASSERT_TRUE(o->getComponent<engine::Collider>()) << ground;
    EXPECT_FALSE(isTrigger(o)) << ground;
  }
}

TEST_F(BallGround, TheBattersBoxIsWhereTheBatterStands) {
  const SceneObject* box = world->find("/Zones/inBatterBox");
  ASSERT_TRUE(isTrigger(box));
  // The box's height is dropped before measuring, so only its place on the ground counts, to
  // within a centimetre.
  const Vec3 at = box->transform().position(), spot = scene::onBallField(scene::kBatterSpot);
  EXPECT_LT(glm::distance(Vec3(at.x, 0, at.z), spot), 0.01f);
}

TEST_F(BallGround, TheDirectorHoldsTheBallAndTheBat) {
  Main* main = world->director();
  ASSERT_TRUE(main);
  ASSERT_TRUE(main->baseBall);
  EXPECT_TRUE(main->baseBall->getComponent<baseBall>());
  ASSERT_TRUE(main->bat0);
  // Compares the objects themselves, so another bat of the same name would not pass.
  EXPECT_EQ(main->bat0.get(), world->find("/baseball_stadium01/bat"));
  EXPECT_TRUE(isTrigger(world->find("/baseball_stadium01/bat/bat0")));
  const SceneObject* kickBall = world->find("/ball");
  ASSERT_TRUE(kickBall);
  EXPECT_TRUE(kickBall->getComponent<ball>());
}

TEST_F(BallGround, TheMoundAndThePlateAreTheFieldsWayPoints) {
  const SceneObject* spots = world->find("/Main2");
  ASSERT_TRUE(spots);
  const auto& w = spots->getComponent<Main2>()->wayPoints;
  // Both indices are read next, so the list needs at least 22 entries.
  ASSERT_GT(w.size(), 21u);
  ASSERT_TRUE(w[20] && w[21]);
  EXPECT_LT(glm::distance(w[20]->transform().position(),
                          world->find("/baseball_stadium01/pitching_mound")->transform().position()),
            0.1f);
  const Vec3 plate = world->find("/baseball_stadium01/home plate")->transform().position();
  // The plate's own height cancels out: with a plate at 0.1 and a pitch height of 1, 0.1 + (1 -
  // 0.1) gives 1. The way point therefore lies straight above the plate at exactly the pitch
  // height.
  EXPECT_LT(glm::distance(w[21]->transform().position(), plate + Vec3(0, scene::kPitchHeight - plate.y, 0)), 1e-3f);
  // The plate lies where the field's yaw points back from the mound.
  const Vec3 back = glm::normalize(w[20]->transform().position() - plate);
  // A yaw of 0 gives the direction (0, 0, 1) and a yaw of 90 gives (1, 0, 0). A dot product above
  // 0.999 allows about 2.5 degrees between the two directions, and a height difference between
  // mound and plate uses up part of that.
  EXPECT_GT(glm::dot(back, Vec3(std::sin(glm::radians(scene::kBallFieldYaw)), 0,
                                std::cos(glm::radians(scene::kBallFieldYaw)))),
            0.999f);
}

}  // namespace
