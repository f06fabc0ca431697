// A whole week played headless from Monday 07:00 to the next Monday at the highest game speed, once
// with the hourly zombie wave on and once without: the weekdays' lessons with the assembly and the
// measurement among them, nobody stuck on a walk, no routine failing, and the save slot written
// midweek and read back with nothing lost; in the quiet week, the weekend's outings to the sea and the
// ski slope. A week takes minutes in an optimised build: scripts/test plays both there with three
// seeds, and WYRD_WEEK_SEED picks the seed.
#include <gtest/gtest.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/store/prefs.h"
#include "game/director/save_data.h"
#include "game/vocab/clock_time.h"
#include "tests/game/scenario/school_day_world.h"
#include "tests/support/shared_state.h"

namespace {

using st = ScheduleStates;

constexpr int kDaysInWeek = 7;
constexpr int kTuesday = 1, kWednesday = 2, kThursday = 3, kSaturday = 5;
constexpr int kNineOClock = 3, kTenOClock = 4;  // the timetable's periods that may draw the events
constexpr float kGameHour = 3600;
constexpr float kMovedMetres = 1;
constexpr float kClockSkip = 60;  // game seconds in one frame: far more than a frame at speed 7
constexpr int kSlot = 2;  // saved under "p2" and "p2b"

// The states a person may keep without end, standing where it is: the posts of those who serve (the
// waitresses, the clerk's counter, the hairdresser, the clothes shop, Divaz), a delinquent seated at
// the hangout, a customer whose chair was taken who waits for the next, riding, the zombies', and
// those who hold a gun and stand firing at the zombies within range while the wave lasts.
const std::set<int> kKeptWithoutEnd{st::cafeMaid, st::waitShop, st::waitShop2, st::barber, st::clothes,
                                    st::vuruzu,   st::divaz,    st::bad,       st::cafe,   st::mobile,
                                    st::zombie,   st::zombie2,  st::inBox,     st::attack};

// The CPU this thread has used, which another program on the same core does not add to.
double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

uint32_t weekSeed() {
  const char* s = std::getenv("WYRD_WEEK_SEED");
  return s ? static_cast<uint32_t>(std::strtoul(s, nullptr, 10)) : 1u;
}

class SchoolWeek : public test::SchoolDayWorld {
 protected:
  float weekTime() const { return static_cast<float>(main->day) * 86400.f + main->datetime; }

  // A person on a walk that gets nowhere: a walk under way (not arrived) in the same state, within
  // a metre of where it was, for a whole game hour.
  struct Watch {
    int state = -1;
    engine::Vec3 at{0};
    float since = 0;
  };
  void watchForStuck(std::map<int, Watch>& watches, std::map<int, std::string>& stuck) const {
    const float now = weekTime();
    for (const auto& c : Main::chcc) {
      if (!c) continue;
      // One not watched meanwhile (dead, a zombie, away) is watched afresh once back: revived or cured
      // where it fell, in the state it had, it has not stood there all that time.
      if (c->no == main->playerNo || c->isDead || c->isExit || main->isLeftOut(*c) || !kind::isHuman(c->type)) {
        watches.erase(c->no);
        continue;
      }
      Watch& w = watches[c->no];
      const engine::Vec3 p = c->transform().position();
      if (c->isGoal || c->wait || kKeptWithoutEnd.count(c->state) || w.state != c->state ||
          glm::distance(p, w.at) > kMovedMetres) {
        w = {c->state, p, now};
        continue;
      }
      if (now - w.since > kGameHour && !stuck.count(c->no))
        stuck[c->no] = std::string(st::name(c->state)) + " on day " + std::to_string(main->day) + " at " +
                       clockText(main->datetime) + " near " + at3(p) + ", walking to " + at3(c->goalPos) +
                       (c->path.empty() ? ", no path" : ", path ends at " + at3(c->path.back())) +
                       (c->isGoal2 ? ", ended short" : "");
    }
  }

  static std::string at3(engine::Vec3 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
    return text;
  }
  static std::string clockText(float seconds) {
    const int minutes = static_cast<int>(seconds) / 60;
    return std::to_string(minutes / 60) + ":" + (minutes % 60 < 10 ? "0" : "") + std::to_string(minutes % 60);
  }

  // A line a day at noon, so a slow or stuck week shows where it is, with what the living people are doing.
  void showDay(int frames, double seconds) const {
    int people = 0, zombies = 0, dead = 0;
    std::map<std::string, int> doing;
    for (const auto& c : Main::chcc) {
      if (!c || c->isExit) continue;
      ++people;
      dead += c->isDead;
      zombies += !c->isDead && kind::isZombie(c->type);
      if (!c->isDead && kind::isHuman(c->type) && !main->isLeftOut(*c)) ++doing[std::string(st::name(c->state))];
    }
    std::cout << "day " << main->day << " at " << clockText(main->datetime) << " after " << frames << " frames, "
              << seconds << " s: " << people << " present, " << zombies << " zombies, " << dead << " dead;";
    for (const auto& [state, count] : doing) std::cout << " " << state << " " << count;
    std::cout << std::endl;
  }

  // The log keeps its latest lines only: its errors are gathered as the week goes.
  static void gatherErrors(std::set<std::string>& errors) {
    for (const auto& e : engine::log::entries())
      if (e.level == engine::log::Level::Error) errors.insert(e.text);
  }


  // The whole week, with or without the hourly zombie wave; whatever must hold on every day is checked
  // on the way and at the end, and the week's outings are handed back.
  struct Outings {
    std::set<int> toSea, toSki;
  };
  Outings playWeek(bool zombieWave) {
    const uint32_t seed = weekSeed();
    engine::Random::setRunSeed(seed);
    engine::Random::seed(seed);
    enterNewGame();
    EXPECT_EQ(main->day % kDaysInWeek, 0) << "the week starts on a Monday";
    Main::noZombie = !zombieWave;
    Main::ZombieSpawn = zombieWave ? 1 : 0;

    std::map<int, Watch> watches;
    std::map<int, std::string> stuck;
    std::set<std::string> errors;
    std::set<int> lessonDays;
    Outings outings;
    bool assembly = false, measurement = false, savedAndLoaded = false;
    // A week at 70 game seconds a real second is some 86,400 frames of a tenth of a second; a stuck
    // clock ends it.
    int dayShown = -1;
    float lastTime = weekTime();
    const auto started = std::chrono::steady_clock::now();
    const double cpuStarted = threadCpuSeconds();
    int frames = 0;
    for (int i = 0; i < 120000 && !(main->day == kDaysInWeek && main->datetime >= at(7)); ++i) {
      frame();
      ++frames;
      if (main->day != dayShown && main->datetime >= at(12)) {  // at noon, the day's outings are on
        dayShown = main->day;
        showDay(i, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
      }
      // Where the clock is set ahead to a timetable row (as on a holiday evening), nobody had the time to
      // move.
      if (weekTime() - lastTime > kClockSkip) watches.clear();
      lastTime = weekTime();
      watchForStuck(watches, stuck);
      if (i % 1000 == 0) gatherErrors(errors);
      const int weekday = main->day % kDaysInWeek;
      if (main->state == st::gotoClassRoom) lessonDays.insert(main->day);
      assembly = assembly || main->state == st::allSchoolMeetings;
      measurement = measurement || main->state == st::physicalMeasure;
      // The draws of the two events are one in five and one in seven a day: made sure of once.
      if (weekday == kTuesday && !assembly && main->timeSchedule == kNineOClock && main->state == st::gotoClassRoom)
        main->AllSchoolMeetings();
      if (weekday == kWednesday && !measurement && main->timeSchedule == kTenOClock &&
          main->state == st::gotoClassRoom)
        main->physicalMeasure();
      if (weekday >= kSaturday)
        for (const auto& c : Main::chcc) {
          if (!c || !kind::isHuman(c->type)) continue;
          if (c->state == st::sea) outings.toSea.insert(c->no);
          if (c->state == st::ski || c->state == st::liftStop1) outings.toSki.insert(c->no);
        }

      if (weekday == kThursday && !savedAndLoaded && main->datetime >= at(12, 30)) {
        savedAndLoaded = true;
        const int day = main->day;
        main->playSave(kSlot);
        const std::string written = engine::json::write(*main->p1), writtenB = engine::json::write(*main->p1b);
        engine::Prefs::flush();
        test::restartStores();  // as the next run of the program finds the slot
        EXPECT_EQ(engine::json::write(SaveData::GetClass("p2", Main::user{})), written) << "the slot lost something";
        EXPECT_EQ(engine::json::write(SaveData::GetClass("p2b", Main::user2{})), writtenB)
            << "the slot lost something";
        main->playLoad(kSlot);
        EXPECT_EQ(main->day, day);
        EXPECT_EQ(main->datetime, at(7)) << "a load starts the day again in the morning";
        watches.clear();
      }
    }
    EXPECT_EQ(main->day, kDaysInWeek) << "the clock stopped";

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double cpuSeconds = threadCpuSeconds() - cpuStarted;
    std::cout << "Seed " << seed << (zombieWave ? ", with the zombie wave" : ", without zombies") << ": a week in "
              << seconds << " s (" << cpuSeconds << " s of the thread's CPU), " << frames << " frames; lessons on " << lessonDays.size() << " days; at the sea " << outings.toSea.size()
              << ", skiing " << outings.toSki.size() << std::endl;
    EXPECT_TRUE(savedAndLoaded);
    EXPECT_GE(lessonDays.size(), 5u) << "a weekday without lessons";
    EXPECT_TRUE(assembly);
    EXPECT_TRUE(measurement);

    std::string stuckList;
    for (const auto& [no, where] : stuck) stuckList += std::to_string(no) + " in " + where + "\n";
    EXPECT_TRUE(stuck.empty()) << stuckList;
    gatherErrors(errors);
    std::string errorList;
    for (const auto& e : errors) errorList += e + "\n";
    EXPECT_TRUE(errors.empty()) << errorList;
    return outings;
  }
};

// Every bite turns its victim, so within two days of the wave nearly every student walks as a zombie:
// the week runs on with the few left, the staff and the police.
TEST_F(SchoolWeek, MondayToMondayWithTheZombieWave) { playWeek(true); }

TEST_F(SchoolWeek, MondayToMondayWithTheWeekendsOutings) {
  const Outings outings = playWeek(false);
  EXPECT_FALSE(outings.toSea.empty()) << "nobody went to the sea at the weekend";
  EXPECT_FALSE(outings.toSki.empty()) << "nobody went skiing at the weekend";
}

}  // namespace
