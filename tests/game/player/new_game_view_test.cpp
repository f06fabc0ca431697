// The first view of a new game, entered from the top menu as a player does: the player seen from
// behind with the street ahead, not a wall or a parked vehicle pressed against the eye.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/casts.h"
#include "engine/scene/scene.h"
#include "game/player/orbit_camera.h"
#include "tests/game/director/director_fixture.h"
#include "tests/support/new_game.h"

namespace test {
namespace {

using engine::Vec3;

constexpr int kWalls = 1;              // what the orbit camera pulls in against
constexpr float kRoomAroundEye = 2.5;  // metres: a surface nearer than this fills a side of the view

// How far `point` lies from a drawn box (a unit cube under its object's scale, turn and place).
float distanceToBox(const engine::Transform& box, Vec3 point) {
  const Vec3 local = glm::inverse(box.rotation()) * (point - box.position());
  const Vec3 half = box.lossyScale() * 0.5f;
  const Vec3 outside = glm::max(glm::abs(local) - half, Vec3(0));
  return engine::length(outside);
}

class NewGameView : public DirectorTest {
 protected:
  TPSCamera& camera() { return *world->find("/Camera")->getComponent<TPSCamera>(); }
};

TEST_F(NewGameView, TheEyeStartsBehindThePlayerWithRoomAroundIt) {
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_TRUE(playNewGame(world->app, GameWorld::kFrameMicros));
  world->step();
  TPSCamera& cam = camera();
  const Character& p = *player();
  const Vec3 eye = cam.transform().position();
  const Vec3 aim = p.transform().position() + cam.Offset;

  // Behind the player, looking the way it faces, as the orbit stands.
  EXPECT_NEAR(engine::distance(eye, aim), 3, 0.05f);
  EXPECT_GT(glm::dot(p.transform().forward(), cam.transform().forward()), 0.95f);
  engine::RaycastHit hit;
  EXPECT_FALSE(engine::Physics::lineCast(eye, aim, kWalls, hit))
      << "the view of the player is blocked by " << (hit.object ? hit.object->name() : "?");

  // Nothing stands against the eye: no wall in any direction across the view, nor a parked
  // vehicle's drawn hull (vehicles stand among the bodies, so the orbit does not pull in before them).
  const float halfWidth = engine::kRad2Deg * std::atan(std::tan(20 * engine::kDeg2Rad) * 16.0f / 9.0f);
  for (float turn = -halfWidth; turn <= halfWidth; turn += 5) {
    const Vec3 look = engine::euler(0, cam.horizontalAngle + turn, 0) * Vec3(0, 0, 1);
    EXPECT_FALSE(engine::Physics::lineCast(eye, eye + look * kRoomAroundEye, kWalls, hit))
        << (hit.object ? hit.object->name() : "?") << " at " << hit.distance << " m, " << turn << " degrees aside";
  }
  const auto mobiles = world->find("/Mobiles");
  ASSERT_TRUE(mobiles);
  for (engine::SceneObject* vehicle : mobiles->children()) {
    for (engine::SceneObject* part : vehicle->children()) {
      if (part->name() != "Hull") continue;
      EXPECT_GT(distanceToBox(part->transform(), eye), kRoomAroundEye) << vehicle->name() << "'s hull";
    }
  }
}

}  // namespace
}  // namespace test
