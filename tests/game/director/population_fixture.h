#pragma once
// A headless world with its director after its creation step, on a fresh save store, and helpers to
// make people the way the play start-up does. The houses, which the start step numbers, are listed here
// since no frame has run.
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "tests/support/people.h"
#include "tests/support/world_test.h"

namespace test {

class PopulationTest : public GameTest {
 protected:
  void makeWorld() override {
    buildWorld();
    if (main->myHome.empty())
      for (const auto& house : world->scene.findAllWithTag("House")) main->myHome.push_back(house);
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
};

}  // namespace test
