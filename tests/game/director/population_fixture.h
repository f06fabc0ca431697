#pragma once
// A headless world with its director and a fresh save store, and helpers to make people the way the
// play start-up does. The director is the one on "/Main" when the scene put one there; whatever its
// creation step has not filled yet (the points, the spawn points, fresh person lists) is filled here.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "tests/game/director/spawn_as.h"
#include "tests/game/director/store_fixture.h"
#include "tests/support/game_world.h"

namespace test {

class PopulationTest : public FreshStore {
 protected:
  void SetUp() override {
    FreshStore::SetUp();
    world = std::make_unique<GameWorld>();
    engine::SceneObject* holder = world->find("/Main");
    ASSERT_NE(holder, nullptr);
    main = holder->getComponent<Main>();
    if (!main) main = holder->addComponent<Main>();
    if (main->chIndex == 0) {
      Main::ch.clear();
      Main::chcc.clear();
      Main::studentChair.clear();
      main->hensu.clear();
    }
    if (main->points.empty())
      for (auto* p : world->find("/Main/points")->children()) main->points.push_back(p);
    if (!main->Spawn) main->Spawn = world->find("/WayPoint/Spawn");
    if (!main->Spawn2) main->Spawn2 = world->find("/WayPoint/Spawn2");
    if (!main->SpawnZ) main->SpawnZ = world->find("/WayPoint/SpawnZ");
    if (main->myHome.empty())
      for (const auto& house : world->scene.findAllWithTag("House")) main->myHome.push_back(house);
  }
  void TearDown() override {
    world.reset();
    Main::ch.clear();
    Main::chcc.clear();
    Main::studentChair.clear();
    Main::English = false;
    Main::noZombie = false;
    Main::BloodOk = true;  // the director's start step copies it from the settings
    FreshStore::TearDown();
  }

  Character& spawnAs(int n, int kind) { return test::spawnAs(*main, n, kind); }

  // The fixed population's kinds by person number, as the play start-up makes them, plus two police.
  static int fixedKind(int n) {
    if (n < 48) return 0;
    if (n < 54) return 1;
    static const int rest[] = {2, 3, 4, 40, 40, 47, 47, 48, 49, 46, 5, 46, 47, 44, 47, 45, 45};
    return rest[n - 54];
  }
  void populate(int count = 71) {
    for (int n = static_cast<int>(Main::ch.size()); n < count; ++n) spawnAs(n, fixedKind(n));
  }

  Character& person(int n) { return *Main::chcc.at(n); }
  engine::SceneObject& object(int n) { return *Main::ch.at(n); }

  std::unique_ptr<GameWorld> world;
  Main* main = nullptr;
};

}  // namespace test
