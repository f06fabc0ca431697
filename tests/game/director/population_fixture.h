#pragma once
// A headless world with its director after its creation step, on a fresh save store, and helpers to
// make people the way the play start-up does. The houses, which the start step numbers, are listed here
// since no frame has run.
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "tests/support/people.h"
#include "tests/support/world_test.h"

namespace test {

class PopulationTest : public GameTest {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(buildWorld());
    if (main->myHome.empty())
      for (const auto& house : world->scene.findAllWithTag("House")) main->myHome.push_back(house);
  }

  Character& spawnAs(int n, int kind) { return test::spawnAs(*main, n, kind); }

  // The fixed population's kinds by person number, as the play start-up makes them, plus two police.
  static int fixedKind(int n) {
    if (n < people::firstClassTeacher) return kind::student;
    if (n < people::clerk) return kind::classTeacher;
    static const int rest[] = {kind::clerk,    kind::principal, kind::nurse,  kind::crowd,       kind::crowd,
                               kind::naoko,    kind::naoko,     kind::badBoy, kind::divaz,       kind::badGirl,
                               kind::lecturer, kind::badGirl,   kind::naoko,  kind::hairdresser, kind::naoko,
                               kind::vuruzu,   kind::vuruzu};
    return rest[n - people::clerk];
  }
  void populate(int count = 71) {
    for (int n = static_cast<int>(Main::ch.size()); n < count; ++n) spawnAs(n, fixedKind(n));
  }
};

}  // namespace test
