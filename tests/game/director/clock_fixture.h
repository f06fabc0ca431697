#pragma once
// The real director after its creation and start steps, with play entered and the population marked
// complete, so that its frame step runs the clock and the timetable. People are added by number; the
// hourly zombie wave is off unless a test turns it on.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/log.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "tests/game/director/director_fixture.h"
#include "tests/support/people.h"

namespace test {

class ClockTest : public DirectorTest {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(start());
    // The start step takes both from the stored settings.
    Main::ZombieSpawn = 0;
    Main::noZombie = false;
    main->isTopMenu = false;
    main->loadComplete3 = true;
  }

  Character& add(int n, int kind) { return spawnAs(*main, n, kind); }

  // The clock at `clock` on `day`, in timetable row `period` and phase `phase`.
  void setTime(int day, float clock, int period, int phase) {
    main->day = day;
    main->datetime = clock;
    main->timeSchedule = static_cast<float>(period);
    main->state = phase;
  }

  int logCount(std::string_view line) const {
    int n = 0;
    for (const auto& e : engine::log::entries())
      if (e.text == line) ++n;
    return n;
  }
};

}  // namespace test
