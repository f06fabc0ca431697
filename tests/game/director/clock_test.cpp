/*
 * Places the director's clock at chosen moments and checks how fast it runs, which timetable row
 * and phase follow, and what the sun, the sky and the school clocks show. The clock counts seconds
 * from midnight in a float, so 7:00 is 25200, and days 5 and 6 are holidays. Most tests call
 * setTime and then step the world, so that the frame step moves the clock and applies the
 * timetable; the random draws and the sky call the director's methods directly.
 */
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "game/director/save_data.h"
#include "game/vocab/clock_time.h"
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
      {"lesson", 0, 2, st::gotoClassRoom, at(8, 3) + 20, 1, 10.6f},
      {"break", 0, 2, st::finStudy, at(8, 36) + 40, 1, 10},
      {"night", 0, 0, st::afterSchool, at(3), 1, 25},
      {"club time", 0, 9, st::finStudyAll, at(15), 1, 25},
      {"lesson at speed 2", 0, 2, st::gotoClassRoom, at(8, 3) + 20, 2, 21.2f},
      {"holiday night", 5, 0, st::afterSchool, at(3), 1, 10},
      {"holiday, lesson phase left over", 6, 5, st::gotoClassRoom, at(13, 3) + 20, 1, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The speed is a static of Main and outlives the case, so each case sets it. It multiplies the
    // rate: a lesson's 10.6 becomes 21.2 at speed 2.
    Main::speed4 = c.speed;
    setTime(c.day, c.clock, c.period, c.phase);
    world->step(30);
    // Thirty frames are one real second, so the night case should move the clock by 25. In the
    // afternoon a float near 54000 has steps of about 0.004, and thirty rounded additions can
    // drift by some 0.06, which the tolerance of 0.1 takes in.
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
      {0, at(7), 0, st::afterSchool, 1, st::gotoSchool, at(7)},
      {0, at(8), 1, st::gotoSchool, 2, st::gotoClassRoom, -1},
      {0, at(8, 30), 2, st::gotoClassRoom, 2, st::finStudy, -1},
      {0, at(10, 30), 4, st::gotoClassRoom, 4, st::finStudy, -1},
      {0, at(11), 4, st::finStudy, 5, st::gotoClassRoom, -1},
      {0, at(11, 30), 5, st::gotoClassRoom, 5, st::gotoShop, at(11, 30)},
      {0, at(13), 5, st::gotoShop, 6, st::gotoClassRoom, -1},
      {0, at(13, 30), 6, st::gotoClassRoom, 6, st::finStudy, -1},
      {0, at(14), 6, st::finStudy, 7, st::gotoClassRoom, -1},
      {0, at(14, 30), 7, st::gotoClassRoom, 8, st::cleanSchool, at(14, 30)},
      {0, at(14, 45), 8, st::cleanSchool, 9, st::finStudyAll, at(14, 45)},
      {0, at(18), 9, st::finStudyAll, 10, st::finStudyAll, at(18)},
      {0, at(19), 10, st::finStudyAll, 11, st::afterSchool, at(19)},
      {0, at(19), 4, st::gotoClassRoom, 11, st::afterSchool, at(19)},  // late: every day period ends at 19:00
      {1, at(1), 11, st::afterSchool, 0, st::afterSchool, -1},
      {5, at(7), 0, st::afterSchool, 1, st::afterSchool, -1},  // a holiday: outings, not school
      {5, at(9), 1, st::afterSchool, 5, st::afterSchool, -1},
      {5, at(11, 30), 5, st::afterSchool, 5, st::gotoShop, at(11, 30)},
      {5, at(16), 7, st::gotoShop, 8, st::gotoShop, -1},
      {5, at(18), 8, st::gotoShop, 11, st::afterSchool, at(19)},     // the holiday evening jumps to 19:00
      {5, at(8, 20), 10, st::finStudyAll, 10, st::finStudyAll, -1},  // no holiday row takes period 10
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("day " + std::to_string(c.day) + " clock " + std::to_string(c.clock));
    setTime(c.day, c.clock, c.period, c.phase);
    world->step(2);
    EXPECT_EQ(main->timeSchedule, c.periodAfter);
    EXPECT_EQ(main->state, c.phaseAfter);
    if (c.clockAfter >= 0) {
      // Two frames at the fastest rate here, 25, move the clock by about 1.7, so 2 allows for the
      // running clock but not for a jump such as the one from 18:00 to 19:00.
      EXPECT_NEAR(main->datetime, c.clockAfter, 2);
    }
  }
}

TEST_F(ClockTest, MorningBellRingsSchoolOnceAndFridayNightEndsInAHoliday) {
  // Half a second before 7:00. Even at 10 game seconds per real second two frames add 0.67, so the
  // bell falls within them.
  setTime(0, 25199.5f, 0, -1);
  world->step(2);
  EXPECT_EQ(main->state, st::gotoSchool);
  EXPECT_EQ(main->timeSchedule, 1);
  EXPECT_EQ(logCount("main Goto School"), 1);

  // Friday after midnight: the day turns at the next once-a-second rebuild, and is stored.
  main->env1.userName = "before midnight";
  setTime(4, at(23, 59) + 59, 11, st::afterSchool);
  // A second and a half: enough to pass midnight and reach the next rebuild, while at a rate of 25
  // the new day's clock gets no further than about 37.
  world->step(45);
  EXPECT_EQ(main->day, 5);
  EXPECT_LT(main->datetime, 100);
  EXPECT_EQ(main->timeSchedule, 0);
  // The name was changed only in memory, so finding it in the store shows that the turn of the day
  // saved the record.
  EXPECT_EQ(SaveData::GetClass("env1", Main::envData{}).userName, "before midnight");
  setTime(5, at(7), 0, st::afterSchool);
  world->step(2);
  EXPECT_EQ(main->state, st::afterSchool);  // holiday(), not GotoSchool
  // Still the one line from the school morning; the holiday's 7:00 added none.
  EXPECT_EQ(logCount("main Goto School"), 1);
}

TEST_F(ClockTest, NineOClockAssemblyAndTenOClockMeasurementAreDrawn) {
  int assemblies = 0, measurements = 0;
  constexpr int kDraws = 2000;
  for (int i = 0; i < kDraws; ++i) {
    // GotoClassRoom changes the phase, so the starting point is set again before every draw.
    setTime(0, at(9), 3, st::finStudy);
    main->GotoClassRoom();
    assemblies += main->state == st::allSchoolMeetings;
    setTime(0, at(10), 4, st::finStudy);
    main->GotoClassRoom();
    measurements += main->state == st::physicalMeasure;
  }
  // The expected counts are 400 and 300, each give or take 80. One standard deviation is about 18
  // and 16, so chance alone will hardly ever fail this.
  EXPECT_NEAR(assemblies, 0.20 * kDraws, 0.04 * kDraws);
  EXPECT_NEAR(measurements, 0.15 * kDraws, 0.04 * kDraws);
  // Other lessons are always lessons.
  setTime(0, at(8), 2, st::gotoSchool);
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
      {at(12), 0, 1, "skyDay"},         {at(9), 0, 0.9075f, "skyDay"}, {at(6), 0, 0.69f, "skyMorning"},
      {at(18), 0, 0.69f, "skyEvening"}, {0, 0, 0.03f, "skyNight"},     {at(12), 1, 1, "skyRain"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clock);
    main->datetime = c.clock;
    main->whether = c.whether;
    // Called for its side effects: besides returning the time as text it sets the sun, the sky and
    // the clock hands.
    main->getDatetime();
    ASSERT_TRUE(main->sun);
    EXPECT_NEAR(main->sun->intensity(), c.sun, 0.005f);
    EXPECT_EQ(engine::render::RenderSettings::skyName(), c.sky);
  }
  main->bindSchoolClocks();  // done when play is entered
  main->datetime = at(9, 30) + 59;
  // The 59 seconds are dropped, not rounded up to 09:31.
  EXPECT_EQ(main->getDatetime(), "09:30");
  ASSERT_FALSE(main->ClockLong2.empty());
  ASSERT_TRUE(main->ClockLong2[0] && main->ClockShort2[0]);
  const auto turnedTo = [](engine::SceneObject* hand, float degrees) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit of
    // 0.9999 allows an error of about 1.6 degrees.
    return std::fabs(glm::dot(hand->transform().localRotation(), engine::euler(0, 0, degrees))) > 0.9999f;
  };
  // Thirty minutes at 6 degrees each give 180, and 9.5 hours at 30 degrees each give 285. Counting
  // the 59 seconds would put the long hand almost 6 degrees off.
  EXPECT_TRUE(turnedTo(main->ClockLong2[0].get(), 180));
  EXPECT_TRUE(turnedTo(main->ClockShort2[0].get(), 285));
}

}  // namespace
}  // namespace test
