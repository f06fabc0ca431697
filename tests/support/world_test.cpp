/*
 * Gives each later table row a newly made world and builds game worlds on request.
 */
#include "tests/support/world_test.h"

#include "tests/support/shared_state.h"

namespace test {

void WorldTest::freshWorld() {
  if (!rowStarted_) {
    rowStarted_ = true;
    return;
  }
  dropWorld();
  resetSharedState();
  makeWorld();
}

void GameTest::buildWorld(int frames) {
  world = std::make_unique<GameWorld>();
  main = world->director();
  // Failure returns from this function only: the caller continues with main null.
  ASSERT_NE(main, nullptr) << "the scene has no director";
  world->step(frames);
}

}  // namespace test
