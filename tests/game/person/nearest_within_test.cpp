#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/core/math.h"
#include "engine/physics/colliders.h"
#include "engine/scene/scene.h"
#include "game/person/nearest_kinds.h"
#include "tests/game/director/population_fixture.h"

namespace test {
namespace {

constexpr int kPeople = 14;
constexpr int kViewer = 3;
constexpr float kWithin = 15;

// People scattered around a viewer on open ground, some behind walls, their frame step held off
// (population not complete), so only the test moves them.
class NearestWithin : public PopulationTest {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PopulationTest::makeWorld());
    populate(kPeople);
    world->step();
    ground = world->find("/WayPoint/way")->transform().position();
    for (int n = 0; n < kPeople; ++n) person(n).setupNPC(n, true);
    for (int w = 0; w < 3; ++w) {
      auto wall = world->scene.create("wall", ground + engine::Vec3(-8.0f + 8 * w, 1, 6.0f + 3 * w));
      wall->addComponent<engine::BoxCollider>()->setSize(engine::Vec3(3, 4, 0.2f));
    }
  }
  void put(int n, float x, float z, float yaw) {
    object(n).transform().setPosition(ground + engine::Vec3(x, 0, z));
    object(n).transform().setRotation(engine::euler(0, yaw, 0));
  }
  engine::Vec3 ground;
};

// Whenever the whole search finds somebody within the bound, the bounded one finds the same person;
// otherwise it finds nobody or the same. The arrangements crowd the bound, where walkers count 5 %
// nearer, so that the order of the search matters there.
TEST_F(NearestWithin, AgreesWithTheWholeSearchInsideTheBound) {
  std::mt19937 draw(7);
  std::uniform_real_distribution<float> ring(12, 18), anywhere(-25, 25), angle(0, 360), coin(0, 1);
  int agreedInside = 0;
  for (int round = 0; round < 150; ++round) {
    SCOPED_TRACE("arrangement " + std::to_string(round));
    put(kViewer, 0, 0, round % 2 ? 0 : angle(draw));
    for (int n = 0; n < kPeople; ++n) {
      if (n == kViewer) continue;
      const float a = glm::radians(angle(draw)), r = coin(draw) < 0.7f ? ring(draw) : 0;
      if (r > 0) put(n, r * std::sin(a), r * std::cos(a), angle(draw));
      else
        put(n, anywhere(draw), anywhere(draw), angle(draw));
      person(n).isGoal = coin(draw) < 0.5f;
      person(n).isDead = coin(draw) < 0.15f;
      person(n).lookableNearestNo = -1;
    }
    Character& viewer = person(kViewer);
    for (const int kind : {nearest::living, nearest::human, nearest::humanDead}) {
      viewer.lookableNearestNo = -1;
      const int whole = viewer.GetNearest0(kind);
      const int bounded = viewer.GetNearestWithin(kind, kWithin);
      if (whole >= 0 && viewer.getDistance(whole) < kWithin) {
        EXPECT_EQ(bounded, whole) << "kind " << kind;
        ++agreedInside;
      } else {
        EXPECT_TRUE(bounded == -1 || bounded == whole) << "kind " << kind << ": " << bounded << " / " << whole;
      }
    }
  }
  EXPECT_GT(agreedInside, 50);  // the arrangements put somebody inside the bound often enough
}

// The case the bound must not get wrong: a walker far off, found first, stops the whole search from
// taking one just outside the bound, so it takes one just inside; leaving out the far one would let the
// one just outside stop the one inside.
TEST_F(NearestWithin, SomebodySeenJustOutsideTheBoundLeavesItToTheWholeSearch) {
  put(kViewer, 0, 0, 180);  // away from the walls
  for (int n = 0; n < kPeople; ++n)
    if (n != kViewer) put(n, 200, 20.0f * n, 0);
  const struct {
    int n;
    float z;
    bool atGoal;
  } row[] = {{4, 16.0f, false}, {5, 15.5f, false}, {6, 14.9f, true}};
  for (const auto& r : row) {
    put(r.n, 0.3f * static_cast<float>(r.n - 5), -r.z, 0);
    person(r.n).isGoal = r.atGoal;
  }
  Character& viewer = person(kViewer);
  viewer.lookableNearestNo = -1;
  ASSERT_EQ(viewer.GetNearest0(nearest::living), 6);
  EXPECT_EQ(viewer.GetNearestWithin(nearest::living, kWithin), 6);
}

}  // namespace
}  // namespace test
