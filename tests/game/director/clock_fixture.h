#pragma once
// The real director after its creation and start steps, with play entered and the population marked
// complete, so that its frame step runs the clock and the timetable. People are added by number; the
// hourly zombie wave is off unless a test turns it on.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "tests/game/director/director_fixture.h"
#include "tests/game/director/spawn_as.h"

namespace test {

class ClockTest : public DirectorTest {
 protected:
  void SetUp() override {
    DirectorTest::SetUp();
    Main::ZombieSpawn = 0;
    Main::noZombie = false;
    Main::Auto = false;
    Main::speed4 = 1;
    start();
    // The stored settings replace both; the wave stays off unless a test turns it on.
    Main::ZombieSpawn = 0;
    Main::noZombie = false;
    main->isTopMenu = false;
    main->loadComplete3 = true;
  }
  void TearDown() override {
    Main::ZombieSpawn = 1;
    Main::noZombie = false;
    Main::Auto = false;
    Main::speed4 = 1;
    Main::isZombie = Main::isGameOver = false;
    Main::vr = 0;
    Main::BloodOk = true;  // the start step takes it from the settings
    DirectorTest::TearDown();
  }

  Character& add(int n, int kind) { return spawnAs(*main, n, kind); }
  Character& person(int n) { return *Main::chcc.at(n); }

  void at(int day, float clock, int period, int phase) {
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
