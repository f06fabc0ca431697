// A holiday played headless from the morning through the night into the next morning: the outings by
// day, the people who live here at home at night and asleep in their beds, the next morning's outings
// taking them out again, and no routine failing on the way.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "game/world/one_room.h"
#include "tests/game/scenario/school_day_world.h"

namespace {

using st = ScheduleStates;

constexpr int kSaturday = 5;
constexpr int kLastAtHome = 7;  // persons 0 to 3 in the family houses, 4 to 7 in their flats

class HolidayNight : public test::SchoolDayWorld {
 protected:
  // Steps until that day's clock reaches hh:mm, calling `watch` after every frame.
  void playUntilDay(int day, int hour, int minute, const std::function<void()>& watch = {}) {
    const float until = at(hour, minute);
    // A whole game day at 70 game seconds a real second takes some 12,400 frames; a stuck clock ends it.
    for (int i = 0; i < 16000 && (main->day < day || (main->day == day && main->datetime < until)); ++i) {
      frame();
      if (watch) watch();
    }
    ASSERT_EQ(main->day, day) << "the clock stopped";
    ASSERT_GE(main->datetime, until) << "the clock stopped";
  }

  // The people who live here, present and living.
  std::vector<Character*> residents() const {
    std::vector<Character*> out;
    for (int n = 0; n <= kLastAtHome && n < static_cast<int>(Main::chcc.size()); ++n) {
      Character* c = Main::ch[n] ? Main::chcc[n].get() : nullptr;
      if (c && !c->isDead && !c->isExit && kind::isHuman(c->type)) out.push_back(c);
    }
    return out;
  }

  // Lying in the own bed: the house's bed-time places among the director's points, or the flat's bed.
  bool inOwnBed(const Character& c) const {
    constexpr size_t kHouseBeds[] = {6, 13, 3, 14};
    engine::Ref<engine::SceneObject> bed;
    if (c.no <= 3) bed = main->points.at(kHouseBeds[c.no]);
    else if (const OneRoom* flat = OneRoom::of(c.no))
      bed = flat->bed;
    return bed && c.anim && c.anim->getBool("Sleep") &&
           glm::distance(c.transform().position(), bed->transform().position()) < 0.5f;
  }

  static std::string statesOf(const std::vector<Character*>& people) {
    std::string out;
    for (Character* c : people) out += std::to_string(c->no) + ":" + std::string(st::name(c->state)) + " ";
    return out;
  }
};

TEST_F(HolidayNight, AtHomeAndAsleepUntilTheNextMorningsOutings) {
  enterNewGame();
  main->day = kSaturday;

  std::set<int> outings;
  playUntilDay(kSaturday, 16, 0, [&] {
    for (Character* c : residents())
      if (c->state == st::busStop1 || c->state == st::liftStop1 || c->state == st::shrine || c->state == st::cafe ||
          c->state == st::library || c->state == st::sea || c->state == st::ski)
        outings.insert(c->no);
  });
  EXPECT_FALSE(outings.empty()) << "nobody went out on the holiday";

  // In the small hours everybody who lives here is at home, and lying in the own bed there.
  std::set<int> asleep;
  playUntilDay(kSaturday + 1, 5, 30, [&] {
    if (main->datetime < at(2)) return;
    for (Character* c : residents())
      if (inOwnBed(*c)) asleep.insert(c->no);
  });
  const auto night = residents();
  ASSERT_GE(night.size(), 6u);
  for (Character* c : night) {
    EXPECT_EQ(c->state, c->no <= 3 ? st::home : st::home2)
        << statesOf(night) << "\n#" << c->no << " at " << c->transform().position().x << ", "
        << c->transform().position().z << " walking to " << c->goalPos.x << ", " << c->goalPos.z;
    EXPECT_TRUE(asleep.count(c->no)) << "#" << c->no << " never slept";
  }

  // The morning's outings switch them out of home.
  playUntilDay(kSaturday + 1, 7, 30);
  for (Character* c : residents()) {
    EXPECT_NE(c->state, st::home) << statesOf(residents());
    EXPECT_NE(c->state, st::home2) << statesOf(residents());
  }

  std::string errors;
  for (const auto& e : engine::log::entries())
    if (e.level == engine::log::Level::Error) errors += e.text + "\n";
  EXPECT_TRUE(errors.empty()) << errors;
}

}  // namespace
