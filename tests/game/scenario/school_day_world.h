#pragma once
// A new game entered from the top menu under auto-play at the highest game speed, on a fresh save
// store, and the clock stepped to any time of the first day at a coarse fixed frame, so a whole
// school day stays short under the sanitizers.
#include <gtest/gtest.h>

#include <functional>

#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "tests/support/new_game.h"
#include "tests/support/world_test.h"

namespace test {

class SchoolDayWorld : public GameTest {
 protected:
  static constexpr int64_t kFrameMicros = 100'000;
  static constexpr float kHighestSpeed = 7;
  static constexpr int kMaxFramesToLoad = 600;  // the population takes one frame a person

  void makeWorld() override {
    Main::Auto = true;
    Main::speed4 = kHighestSpeed;
    buildWorld();
  }

  void frame() { world->app.frame(kFrameMicros); }

  void enterNewGame() { ASSERT_TRUE(playNewGame(world->app, kFrameMicros, kMaxFramesToLoad)) << "play did not start"; }

  // Steps until the clock of the first day reaches hh:mm, calling `watch` after every frame.
  void playUntil(int hour, int minute, const std::function<void()>& watch = {}) {
    const float until = at(hour, minute);
    // 13 game hours at 70 game seconds a real second take some 7000 frames; a stuck clock ends it.
    for (int i = 0; i < 20000 && main->day == 0 && main->datetime < until; ++i) {
      frame();
      if (watch) watch();
    }
    ASSERT_EQ(main->day, 0);
    ASSERT_GE(main->datetime, until) << "the clock stopped";
  }
};

}  // namespace test
