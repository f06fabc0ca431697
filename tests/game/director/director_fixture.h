#pragma once
// A headless world whose director has run its creation and start steps on a fresh save store.
// Shared state the director keeps in statics is put back between tests.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "tests/game/director/store_fixture.h"
#include "tests/support/game_world.h"

namespace test {

class DirectorTest : public FreshStore {
 protected:
  void SetUp() override {
    FreshStore::SetUp();
    resetStatics();
  }
  void TearDown() override {
    world.reset();
    resetStatics();
    FreshStore::TearDown();
  }
  // Builds the world (the creation step) and runs its first frame (the start step).
  void start(bool firstFrame = true) {
    world = std::make_unique<GameWorld>();
    main = world->find("/Main")->getComponent<Main>();
    ASSERT_NE(main, nullptr);
    if (firstFrame) world->step();
  }
  Character* player() const { return Main::chcc.size() > 2 ? Main::chcc[2].get() : nullptr; }
  bool shown(const char* path) const { return world->find(path) != nullptr; }

  static void resetStatics() {
    Main::AdFlag = false;
    Main::BloodOk = true;  // the creation step copies it from the settings
    Main::pause = false;
    Main::English = false;
    Main::Spanish = false;
    Main::iOS = false;
    Main::ch.clear();
    Main::chcc.clear();
    Main::studentChair.clear();
    engine::Audio::clearPlays();
  }

  std::unique_ptr<GameWorld> world;
  Main* main = nullptr;
};

}  // namespace test
