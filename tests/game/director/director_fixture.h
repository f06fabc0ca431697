#pragma once
// A headless world whose director runs its creation step, and its start step on the first frame, on a
// fresh save store; the test builds it with start(), after setting what the start should find.
#include <gtest/gtest.h>

#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "tests/support/world_test.h"

namespace test {

class DirectorTest : public GameTest {
 protected:
  // Builds the world (the creation step) and runs its first frame (the start step).
  void start(bool firstFrame = true) { buildWorld(firstFrame ? 1 : 0); }
  Character* player() const { return Main::personAt(people::player); }
  bool shown(const char* path) const { return world->find(path) != nullptr; }
};

}  // namespace test
