#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/colliders.h"
#include "engine/scene/scene.h"
#include "tests/game/director/population_fixture.h"

namespace test {
namespace {

// Four people on open ground, each facing +z, with their bodies bound; the frame step is held off
// (population not complete), so nothing moves them between the tests' own calls.
class Perception : public PopulationTest {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PopulationTest::makeWorld());
    populate(5);
    world->step();
    ground = world->find("/WayPoint/way")->transform().position();
    for (int n = 0; n < 5; ++n) {
      person(n).setupNPC(n, true);
      put(n, 0, 30 + 6.0f * n);  // well apart
      person(n).isGoal = true;
      person(n).lookableNearestNo = -1;
    }
    viewer = &person(3);
    put(3, 0, 0);
  }
  // Person n at (x, z) from the open ground, facing +z.
  void put(int n, float x, float z) {
    object(n).transform().setPosition(ground + engine::Vec3(x, 0, z));
    object(n).transform().setRotation(engine::kIdentity);
  }
  engine::Vec3 ground;
  Character* viewer = nullptr;
};

TEST_F(Perception, DistanceAndDotAreMeasuredBetweenTheObjects) {
  put(4, 3, 4);
  EXPECT_FLOAT_EQ(viewer->getDistance(4), 5);
  EXPECT_FLOAT_EQ(viewer->getDistance(4, 3), 5);
  EXPECT_FLOAT_EQ(viewer->getDot(4), 4);  // signed distance along the facing, not normalised
  EXPECT_FLOAT_EQ(viewer->getDot(4, 3), -4);
}

TEST_F(Perception, SightNeedsDistanceFacingAndAClearLine) {
  put(4, 0, 3);
  EXPECT_TRUE(viewer->lookable(4, 10));
  put(4, 0, -0.4f);  // felt, not seen: behind and close
  EXPECT_TRUE(viewer->lookable(4, 10));
  put(4, 0, -0.6f);
  EXPECT_FALSE(viewer->lookable(4, 10));
  put(4, 0, 5);
  EXPECT_FALSE(viewer->lookable(4, 5));  // the distance bound is strict
  EXPECT_TRUE(viewer->lookable(4, 5.1f));
}

TEST_F(Perception, AWallBlocksTheSightLine) {
  put(4, 0, 4);
  auto wall = engine::Scene::current().create("wall", ground + engine::Vec3(0, 1, 2));
  wall->addComponent<engine::BoxCollider>()->setSize(engine::Vec3(4, 4, 0.2f));
  EXPECT_FALSE(viewer->lookable(4, 10));
  EXPECT_EQ(viewer->GetNearest0(0), -1);
  put(4, 0, 1);  // near enough to need no sight line
  EXPECT_EQ(viewer->GetNearest0(0), 4);
}

TEST_F(Perception, SightAnswersFalseForNobody) {
  EXPECT_FALSE(viewer->lookable(-1, 10));
  EXPECT_FALSE(viewer->lookable(99, 10));
  person(4).playerHead = nullptr;
  put(4, 0, 0.2f);
  EXPECT_FALSE(viewer->lookable(4, 10));
}

// Facing of a candidate along the viewer's facing, as a function of distance and position.
TEST_F(Perception, TheNearestSearchSkipsThoseBehindByDistance) {
  const struct {
    float x, z;
    bool walking;
    bool found;
  } cases[] = {
      {2.48f, -0.3f, false, true},   // 2.5 m, 0.3 m behind the shoulder line
      {2.45f, -0.5f, false, false},  // 0.5 m behind
      {0, -0.15f, false, true},      // close enough for any direction
      {3.09f, -0.3f, true, true},    // 3.1 m but walking: counts as 2.945 m
      {3.09f, -0.3f, false, false},  // the same standing
  };
  for (const auto& c : cases) {
    put(4, c.x, c.z);
    person(4).isGoal = !c.walking;
    EXPECT_EQ(viewer->GetNearest0(0), c.found ? 4 : -1) << c.x << "," << c.z;
  }
}

TEST_F(Perception, TheNearestOfAKind) {
  put(0, 0, 2);
  put(1, 0, 3);
  person(0).isDead = true;
  person(1).type = kind::zombieMan;
  EXPECT_EQ(viewer->GetNearest(), 1);
  EXPECT_EQ(viewer->GetNearestDead(), 0);
  EXPECT_EQ(viewer->GetNearestHumanDead(), 0);
  EXPECT_EQ(viewer->GetNearestZombie(), 1);
  EXPECT_EQ(viewer->GetNearestHuman(), -1);
  EXPECT_EQ(viewer->GetNearestAll(), 0);
  person(1).isExit = true;
  EXPECT_EQ(viewer->GetNearestZombie(), -1);
}

TEST_F(Perception, WhomThePlayerCarriesIsNeverItsNearest) {
  Character& p = person(people::player);
  put(2, 0, 0);
  put(3, 0, 20);
  put(4, 0, 1);
  for (int* link : {&p.isDakko, &p.isDrag, &p.isDrag2}) {
    *link = 4;
    EXPECT_EQ(p.GetNearest0(0), -1);
    *link = -1;
  }
  EXPECT_EQ(p.GetNearest0(0), 4);
}

TEST_F(Perception, AComputerDrivenPersonReusesItsLastFoundForTheKindShortcuts) {
  person(0).isDead = true;  // a dead human, far away
  viewer->lookableNearestNo = 0;
  EXPECT_EQ(viewer->GetNearestHuman(), 0);
  EXPECT_EQ(viewer->GetNearestTeacher(), -1);  // a student is no teacher: a scan, and nobody near
  person(people::player).lookableNearestNo = 0;
  EXPECT_NE(person(people::player).GetNearestHuman(), 0);  // the player always scans
}

TEST_F(Perception, TeachersAndRaisedPoints) {
  for (int k : {kind::classTeacher, kind::lecturer, kind::vuruzu}) EXPECT_TRUE(Character::isTeacher(k)) << k;
  for (int k : {kind::student, 6, kind::hairdresser, kind::zombieMan}) EXPECT_FALSE(Character::isTeacher(k)) << k;
  EXPECT_EQ(Character::getPosWithY(engine::Vec3(1, 0.2f, 3), -0.5f), engine::Vec3(1, 0, 3));
  EXPECT_EQ(Character::getPosWithY(engine::Vec3(1, 0.2f, 3), 1), engine::Vec3(1, 1.2f, 3));
  EXPECT_EQ(viewer->getMyClassNo(7), 1);
  EXPECT_EQ(viewer->getMyClassNo(8), 2);
  EXPECT_EQ(viewer->getMyClassNo(55), 6);
  EXPECT_EQ(viewer->getMyClassNo(64), 6);
}

TEST_F(Perception, TwoOnOnePointPushTheAdjusterBackAlongItsFacing) {
  put(4, 0, 0);
  viewer->state = Character::st::freetime;
  viewer->personalSpace();
  const engine::Vec3 moved = viewer->transform().position() - ground;
  EXPECT_NEAR(moved.z, -1.1f, 0.05f);
  EXPECT_NEAR(moved.x, 0, 0.05f);
  EXPECT_FALSE(viewer->agent->enabled());
}

TEST_F(Perception, WithoutAnAgentNobodyIsPushed) {
  put(4, 0.3f, 0);
  viewer->agent = nullptr;
  viewer->personalSpace();
  EXPECT_EQ(viewer->transform().position(), ground);
}

TEST_F(Perception, TurningToFaceIsYawOnly) {
  put(4, 0, -3);
  object(4).transform().setPosition(ground + engine::Vec3(0, 2, -3));
  viewer->LookAtNow(4);
  EXPECT_NEAR(viewer->transform().forward().z, -1, 1e-4);
  EXPECT_NEAR(viewer->transform().forward().y, 0, 1e-4);
}
}  // namespace
}  // namespace test
