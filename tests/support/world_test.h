#pragma once
// Fixtures on a world: the fixture makes its world before each test and drops it after; a row of a
// table of cases that needs what a new test finds starts with freshWorld().
#include <gtest/gtest.h>

#include <memory>

#include "game/director/main.h"
#include "game/person/character.h"
#include "tests/support/game_world.h"

namespace test {

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() final { makeWorld(); }
  void TearDown() final { dropWorld(); }
  virtual void makeWorld() {}
  virtual void dropWorld() {}

  // The first row runs on the test's own world; every later one drops it, resets the shared state as a
  // new test finds it and makes the world again.
  void freshWorld();

 private:
  bool rowStarted_ = false;
};

// A world of the fixture's own, built when the fixture says so.
class GameTest : public WorldTest {
 protected:
  void dropWorld() override {
    world.reset();
    main = nullptr;
  }
  // Builds the world (its director runs its creation step) and steps `frames` frames: the first runs
  // the director's start step. A scene without a director is a fatal failure.
  void buildWorld(int frames = 0);

  // Person n and its object, for a number that has one.
  Character& person(int n) { return *Main::chcc.at(n); }
  engine::SceneObject& object(int n) { return *Main::ch.at(n); }

  std::unique_ptr<GameWorld> world;
  Main* main = nullptr;
};

}  // namespace test
