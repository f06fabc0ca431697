#include <cmath>

#include "engine/core/time.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "game/director/save_data.h"
#include "tests/game/director/clock_fixture.h"

namespace test {
namespace {

using st = ScheduleStates;

struct RateCase {
  const char* what;
  int day, period, phase;
  float clock, speed, gameSecondsPerRealSecond;
};

TEST_F(ClockTest, ClockRunsAtItsRates) {
  const RateCase cases[] = {
      {"lesson", 0, 2, st::gotoClassRoom, 29000, 1, 10.6f},
      {"break", 0, 2, st::finStudy, 31000, 1, 10},
      {"night", 0, 0, st::afterSchool, 10800, 1, 25},
      {"club time", 0, 9, st::finStudyAll, 54000, 1, 25},
      {"lesson at speed 2", 0, 2, st::gotoClassRoom, 29000, 2, 21.2f},
      {"holiday night", 5, 0, st::afterSchool, 10800, 1, 10},
      {"holiday, lesson phase left over", 6, 5, st::gotoClassRoom, 47000, 1, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Main::speed4 = c.speed;
    at(c.day, c.clock, c.period, c.phase);
    world->step(30);
    const float realSeconds = 30 * engine::Time::frameTime();
    EXPECT_NEAR(main->datetime - c.clock, c.gameSecondsPerRealSecond * realSeconds, 0.1f);  // float clock steps
  }
}

struct RowCase {
  int day;
  float clock;
  int period, phase;
  int periodAfter, phaseAfter;
  float clockAfter;  // negative: not checked
};

// Two frames each: handlers that reset the period see their row once more and return.
TEST_F(ClockTest, TimetableRowsSetPeriodAndPhase) {
  const RowCase cases[] = {
      {0, 25200, 0, st::afterSchool, 1, st::gotoSchool, 25200},
      {0, 28800, 1, st::gotoSchool, 2, st::gotoClassRoom, -1},
      {0, 30600, 2, st::gotoClassRoom, 2, st::finStudy, -1},
      {0, 37800, 4, st::gotoClassRoom, 4, st::finStudy, -1},
      {0, 39600, 4, st::finStudy, 5, st::gotoClassRoom, -1},
      {0, 41400, 5, st::gotoClassRoom, 5, st::gotoShop, 41400},
      {0, 46800, 5, st::gotoShop, 6, st::gotoClassRoom, -1},
      {0, 48600, 6, st::gotoClassRoom, 6, st::finStudy, -1},
      {0, 50400, 6, st::finStudy, 7, st::gotoClassRoom, -1},
      {0, 52200, 7, st::gotoClassRoom, 8, st::cleanSchool, 52200},
      {0, 53100, 8, st::cleanSchool, 9, st::finStudyAll, 53100},
      {0, 64800, 9, st::finStudyAll, 10, st::finStudyAll, 64800},
      {0, 68400, 10, st::finStudyAll, 11, st::afterSchool, 68400},
      {0, 68400, 4, st::gotoClassRoom, 11, st::afterSchool, 68400},  // late: every day period ends at 19:00
      {1, 3600, 11, st::afterSchool, 0, st::afterSchool, -1},
      {5, 25200, 0, st::afterSchool, 1, st::afterSchool, -1},    // a holiday: outings, not school
      {5, 32400, 1, st::afterSchool, 5, st::afterSchool, -1},
      {5, 41400, 5, st::afterSchool, 5, st::gotoShop, 41400},
      {5, 57600, 7, st::gotoShop, 8, st::gotoShop, -1},
      {5, 64800, 8, st::gotoShop, 11, st::afterSchool, 68400},  // the holiday evening jumps to 19:00
      {5, 30000, 10, st::finStudyAll, 10, st::finStudyAll, -1},  // no holiday row takes period 10
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("day " + std::to_string(c.day) + " clock " + std::to_string(c.clock));
    at(c.day, c.clock, c.period, c.phase);
    world->step(2);
    EXPECT_EQ(main->timeSchedule, c.periodAfter);
    EXPECT_EQ(main->state, c.phaseAfter);
    if (c.clockAfter >= 0) {
      EXPECT_NEAR(main->datetime, c.clockAfter, 2);
    }
  }
}

TEST_F(ClockTest, MorningBellRingsSchoolOnceAndFridayNightEndsInAHoliday) {
  at(0, 25199.5f, 0, -1);
  world->step(2);
  EXPECT_EQ(main->state, st::gotoSchool);
  EXPECT_EQ(main->timeSchedule, 1);
  EXPECT_EQ(logCount("main Goto School"), 1);

  // Friday after midnight: the day turns at the next once-a-second rebuild, and is stored.
  main->env1.userName = "before midnight";
  at(4, 86399, 11, st::afterSchool);
  world->step(45);
  EXPECT_EQ(main->day, 5);
  EXPECT_LT(main->datetime, 100);
  EXPECT_EQ(main->timeSchedule, 0);
  EXPECT_EQ(SaveData::GetClass("env1", Main::envData{}).userName, "before midnight");
  at(5, 25200, 0, st::afterSchool);
  world->step(2);
  EXPECT_EQ(main->state, st::afterSchool);  // holiday(), not GotoSchool
  EXPECT_EQ(logCount("main Goto School"), 1);
}

TEST_F(ClockTest, NineOClockAssemblyAndTenOClockMeasurementAreDrawn) {
  int assemblies = 0, measurements = 0;
  constexpr int kDraws = 2000;
  for (int i = 0; i < kDraws; ++i) {
    at(0, 32400, 3, st::finStudy);
    main->GotoClassRoom();
    assemblies += main->state == st::allSchoolMeetings;
    at(0, 36000, 4, st::finStudy);
    main->GotoClassRoom();
    measurements += main->state == st::physicalMeasure;
  }
  EXPECT_NEAR(assemblies, 0.20 * kDraws, 0.04 * kDraws);
  EXPECT_NEAR(measurements, 0.15 * kDraws, 0.04 * kDraws);
  // Other lessons are always lessons.
  at(0, 28800, 2, st::gotoSchool);
  main->GotoClassRoom();
  EXPECT_EQ(main->state, st::gotoClassRoom);
}

TEST_F(ClockTest, SunSkyAndClockHandsFollowTheTime) {
  struct Case {
    float clock;
    int whether;
    float sun;
    const char* sky;
  };
  const Case cases[] = {
      {43200, 0, 1, "skyDay"},    {32400, 0, 0.9075f, "skyDay"}, {21600, 0, 0.69f, "skyMorning"},
      {64800, 0, 0.69f, "skyEvening"}, {0, 0, 0.03f, "skyNight"}, {43200, 1, 1, "skyRain"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clock);
    main->datetime = c.clock;
    main->whether = c.whether;
    main->getDatetime();
    ASSERT_TRUE(main->sun);
    EXPECT_NEAR(main->sun->intensity(), c.sun, 0.005f);
    EXPECT_EQ(engine::render::RenderSettings::skyName(), c.sky);
  }
  main->bindSchoolClocks();  // done when play is entered
  main->datetime = 9 * 3600 + 30 * 60 + 59;
  EXPECT_EQ(main->getDatetime(), "09:30");
  ASSERT_FALSE(main->ClockLong2.empty());
  ASSERT_TRUE(main->ClockLong2[0] && main->ClockShort2[0]);
  const auto turnedTo = [](engine::SceneObject* hand, float degrees) {
    return std::fabs(glm::dot(hand->transform().localRotation(), engine::euler(0, 0, degrees))) > 0.9999f;
  };
  EXPECT_TRUE(turnedTo(main->ClockLong2[0].get(), 180));
  EXPECT_TRUE(turnedTo(main->ClockShort2[0].get(), 285));
}

}  // namespace
}  // namespace test
