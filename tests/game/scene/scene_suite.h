#pragma once
// One whole game world shared by the tests of a suite that only looks at the scene, and whether a
// point can be walked to from the gate.
#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/nav/nav_mesh.h"
#include "game/scene/areas.h"
#include "tests/support/game_world.h"

namespace test {

class SceneSuite : public ::testing::Test {
 protected:
  inline static GameWorld* world = nullptr;
  static void SetUpTestSuite() { world = new GameWorld(); }
  static void TearDownTestSuite() {
    delete world;
    world = nullptr;
  }
  static bool reaches(const engine::Vec3& to) {
    engine::NavPath path;
    return engine::NavMesh::calculatePath(scene::kGate, to, engine::kNavAllAreas, path) &&
           path.status == engine::NavPathStatus::Complete && glm::distance(path.corners.back(), to) < 0.6f;
  }
};

}  // namespace test
