// A holiday morning played headless at the sea and the ski area: a bus load of students set down by
// the beach changes into swimsuits and spends the morning there, others go skiing on the day's
// outings and ride the chair lift up for run after run, and no routine fails on the way.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "game/scene/areas.h"
#include "tests/game/scenario/school_day_world.h"

namespace {

using st = ScheduleStates;

constexpr int kSaturday = 5;
constexpr int kFirstBusLoad = 8, kBusLoad = 8;     // students 8 to 15
const std::set<int> kSwimsuits{1, 3, 32, 33, 35};  // the students' swimsuits

class SeaAndSkiHoliday : public test::SchoolDayWorld {
 protected:
  // Steps until the holiday's clock reaches hh:mm, calling `watch` after every frame.
  void playUntilHoliday(int hour, int minute, const std::function<void()>& watch = {}) {
    const float until = at(hour, minute);
    for (int i = 0; i < 8000 && main->day == kSaturday && main->datetime < until; ++i) {
      frame();
      if (watch) watch();
    }
    ASSERT_EQ(main->day, kSaturday);
    ASSERT_GE(main->datetime, until) << "the clock stopped";
  }
};

TEST_F(SeaAndSkiHoliday, AMorningAtTheBeachAndOnTheSlope) {
  enterNewGame();
  main->day = kSaturday;
  playUntilHoliday(7, 10);

  // The bus's first load, set down by the beach as the bus sets its riders down.
  for (int n = kFirstBusLoad; n < kFirstBusLoad + kBusLoad; ++n) {
    Character& c = person(n);
    c.transform().setPosition(scene::kSeaStop);
    c.state = st::sea;
    c.newGoal();
  }

  std::set<int> atSea, swimsuits, waitingForLift, skiing, downhill;
  playUntilHoliday(8, 50, [&] {
    for (const auto& c : Main::chcc) {
      if (!c || c->isDead || c->isExit || !kind::isHuman(c->type)) continue;
      if (c->state == st::sea) {
        atSea.insert(c->no);
        if (c->type == kind::student && kSwimsuits.count(c->cosNo)) swimsuits.insert(c->no);
      }
      if (c->state == st::liftStop1) waitingForLift.insert(c->no);
      if (c->state == st::ski) {
        skiing.insert(c->no);
        if (c->skiBall && c->transform().parent() == &c->skiBall->transform()) downhill.insert(c->no);
      }
    }
  });

  std::cout << "At the sea: " << atSea.size() << " (in swimsuits " << swimsuits.size()
            << "); waiting for the lift: " << waitingForLift.size() << "; skiing: " << skiing.size() << " (on a board "
            << downhill.size() << ")\n";
  EXPECT_GE(atSea.size(), static_cast<size_t>(kBusLoad)) << "the bus load stayed at the beach";
  EXPECT_FALSE(swimsuits.empty()) << "nobody changed at the beach";
  EXPECT_FALSE(waitingForLift.empty()) << "nobody went to the lift";
  EXPECT_FALSE(skiing.empty()) << "the lift took nobody up";
  EXPECT_FALSE(downhill.empty()) << "nobody rode a board down";

  std::string errors;
  for (const auto& e : engine::log::entries())
    if (e.level == engine::log::Level::Error) errors += e.text + "\n";
  EXPECT_TRUE(errors.empty()) << errors;
}

}  // namespace
