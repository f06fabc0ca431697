#pragma once
// People on open ground for calling the per-frame stages one by one. The population is never marked
// complete, so the engine's own frame step leaves them alone between the tests' calls.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "tests/game/director/population_fixture.h"

namespace test {

class StageWorld : public PopulationTest {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PopulationTest::makeWorld());
    populate(6);
    world->step();
    ground = world->find("/WayPoint/way")->transform().position();
    for (int n = 0; n < 6; ++n) {
      person(n).setupNPC(n, true);
      put(n, 0, 30 + 6.0f * n);  // well apart, out of each other's sight
      person(n).isGoal = true;
      person(n).state = Character::st::freetime;
      person(n).lookableNearestNo = -1;
    }
  }
  // Person n at (x, z) from the open ground, facing +z.
  void put(int n, float x, float z) {
    object(n).transform().setPosition(ground + engine::Vec3(x, 0, z));
    object(n).transform().setRotation(engine::kIdentity);
  }
  // Person n faces person m.
  void face(int n, int m) {
    engine::Vec3 to = object(m).transform().position() - object(n).transform().position();
    to.y = 0;
    object(n).transform().setRotation(engine::lookRotation(engine::normalized(to)));
  }
  // Runs a per-frame stage for this many seconds of frames.
  template <class F>
  void forSeconds(float seconds, F stage) {
    for (int i = 0; i < static_cast<int>(seconds / engine::Time::frameTime() + 0.5f); ++i) stage();
  }
  std::string balloon(int n) { return person(n).fukidasi ? person(n).fukidasi->text() : ""; }

  engine::Vec3 ground;
};

}  // namespace test
