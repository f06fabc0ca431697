// The director's frame step and the game clock: weather, the Ferris wheel, the once-per-second work,
// the boost label, the lights, and the timetable rows that fire as the clock crosses each period.
#include <iterator>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "game/director/main.h"
#include "game/director/timetable_rows.h"
#include "game/person/character.h"
#include "game/vocab/clock_time.h"
#include "game/vocab/people.h"
#include "game/vocab/windows.h"

namespace {

// With speed3 and speed4 at 1, a game hour takes six real minutes, or 2.4 at the fast factor.
constexpr float kGameSecondsPerRealSecond = 10;
constexpr float kFastFactor = 2.5f;   // the night and club time
constexpr float kLessonExtra = 0.6f;  // game seconds per real second more while a lesson is on
constexpr float kWheelDegreesPerSecond = 4;

// First match wins, so the later boundaries of a period come first.
constexpr TimetableRow kWeekdayRows[] = {
    {11, at(7), true, 0, nullptr},  // past midnight: the night before school
    {10, at(19), false, 11, &Main::AfterSchool2},
    {9, at(18), false, 10, &Main::AfterSchool},
    {8, at(14, 45), false, 9, &Main::ClubTime},
    {7, at(14, 30), false, 8, &Main::CleanSchool},
    {6, at(14), false, 7, &Main::GotoClassRoom},
    {6, at(13, 30), false, 6, &Main::FreeTime},
    {5, at(13), false, 6, &Main::GotoClassRoom},
    {5, at(11, 30), false, 5, &Main::lunchTime},
    {4, at(11), false, 5, &Main::GotoClassRoom},
    {4, at(10, 30), false, 4, &Main::FreeTime},
    {3, at(10), false, 4, &Main::GotoClassRoom},
    {3, at(9, 30), false, 3, &Main::FreeTime},
    {2, at(9), false, 3, &Main::GotoClassRoom},
    {2, at(8, 30), false, 2, &Main::FreeTime},
    {1, at(8), false, 2, &Main::GotoClassRoom},
    {0, at(7), false, 1, &Main::GotoSchool},  // school starts, the fast night ends
};

constexpr TimetableRow kHolidayRows[] = {
    {11, at(7), true, 0, nullptr},         {8, at(18), false, 11, &Main::AfterSchool2},
    {7, at(16), false, 8, &Main::holiday}, {6, at(15), false, 7, &Main::holiday},
    {5, at(13), false, 6, &Main::holiday}, {5, at(11, 30), false, 5, &Main::lunchTime},
    {1, at(9), false, 5, &Main::holiday},  {0, at(7), false, 1, &Main::holiday},
};

// Returns null while the period has no boundary behind it. beforeFrom turns the test round for the
// night: period 11 at 23:00 must not match 7:00 yet, but does once the clock has wrapped to 0:00.
// In period 3 at 10:05 both the 10:00 and 9:30 rows qualify, and the 10:00 row wins by being
// listed first.
template <size_t N>
const TimetableRow* firstDueRow(const TimetableRow (&rows)[N], int period, float clock) {
  for (const TimetableRow& r : rows)
    if (r.period == period && (r.beforeFrom ? clock < r.from : clock >= r.from)) return &r;
  return nullptr;
}

}  // namespace

void Main::onFrame() {
  // onStart sets this flag near its end, so no frame works on a half-built scene.
  if (!loadComplete2) return;
  const float dt = engine::Time::frameTime();
  turnWeather(dt);  // also in the top menu and while paused
  if (inAttack) attackTimer += dt;
  // Stops falling once it is below zero.
  if (paintTimer >= 0) paintTimer -= dt;
  if (pause) return;
  if (isTopMenu && buttonA()) {
    onButtonClick(window::topMenu, 1);
    return;
  }
  // Unlike the steps above, everything from here on also waits for loadComplete3.
  if (ch.empty() || !StatusText || !loadComplete3) return;

  turnFerrisWheel(dt);

  ++frameCount;
  const float now = static_cast<float>(engine::Time::secondsSinceStart());
  if (now >= nextTime) {
    // nextTime was set one second after the last update, so the divisor is the time since then:
    // last update at 10.0, nextTime 11.0, now 11.2 gives 1.2 seconds, and 60 frames read as 50
    // fps.
    fpsNow = frameCount / (now - nextTime + 1);
    if (env1.fpsMode == 1 && fpsText) fpsText->setText(engine::text::format("{0:f1}fps", fpsNow));
    frameCount = 0;
    nextTime = now + 1;
    updateStatusText();
    checkAfterSchool();
  }

  if (!isTopMenu) updateBoostLabel(dt);

  if (datetime < at(6) || datetime >= at(18)) LightOn();
  else
    LightOff();

  // Day 0 is a weekday; remainders 5 and 6 are the holidays.
  if (day % 7 < 5) stepWeekdayClock(dt);
  else
    stepHolidayClock(dt);
}

void Main::turnFerrisWheel(float dt) {
  const auto player = objectAt(people::player);
  // The wheel turns only while the player is beyond x = -200, and otherwise keeps its angle.
  if (!player || player->transform().position().x >= -200) return;
  kanranAxisAngle += dt * kWheelDegreesPerSecond;
  if (kanranAxisAngle >= 360) kanranAxisAngle -= 360;
  if (kanranAxis) kanranAxis->transform().setLocalRotation(engine::euler(0, 0, kanranAxisAngle));
  // Twelve cars, 30 degrees apart, are turned against the axis: with the axis at 45, car 2 gets
  // -60 - 45 = -105.
  for (size_t i = 0; i < kanranGondra.size() && i < 12; ++i)
    if (kanranGondra[i])
      kanranGondra[i]->transform().setLocalRotation(engine::euler(0, 0, -30.0f * i - kanranAxisAngle));
}

void Main::updateBoostLabel(float dt) {
  // Runs down before the label is checked, so the boost expires even without a label.
  if (env1.greenTimer > 0) env1.greenTimer -= dt;
  if (!GreenTimerText) return;
  if (env1.greenTimer <= 0) {
    GreenTimerText->setText("");
    return;
  }
  // Whole minutes, rounded down: 119 seconds shows as 1 minute, and below 60 the label switches to
  // seconds.
  const int minutes = static_cast<int>(env1.greenTimer) / 60;
  if (English)
    GreenTimerText->setText(minutes < 1 ? "Boost " + engine::text::custom(env1.greenTimer, "0")
                                        : "Boost " + engine::text::custom(minutes, "0") + "min");
  else
    GreenTimerText->setText(minutes < 1 ? "提高 " + engine::text::custom(env1.greenTimer, "0")
                                        : "提高 " + engine::text::custom(minutes, "0") + "分");
}

void Main::stepWeekdayClock(float dt) {
  const float rate = dt * speed3 * speed4;
  if (state == Character::st::gotoClassRoom) datetime += rate * kLessonExtra;
  const bool fast = timeSchedule == 0 || timeSchedule == 9;
  datetime += rate * kGameSecondsPerRealSecond * (fast ? kFastFactor : 1);

  const int period = static_cast<int>(timeSchedule);
  // A clock that has jumped past the evening boundary goes straight to period 11. Through the
  // table, period 3 at 19:30 would instead step through the later periods one frame at a time,
  // running each handler on the way. Periods 0 and 11 are left to the table.
  if (datetime >= weekdayRowOf(&Main::AfterSchool2).from && period >= 1 && period <= 10) {
    timeSchedule = 11;
    updateStatusText();
    AfterSchool2();
    return;
  }
  if (const TimetableRow* r = firstDueRow(kWeekdayRows, period, datetime)) {
    // Set before the handler runs, so the handler sees the new period and can still change it.
    timeSchedule = static_cast<float>(r->next);
    updateStatusText();
    if (r->handler) (this->*(r->handler))();
  }
}

void Main::stepHolidayClock(float dt) {
  // The table is checked before the clock moves, so a boundary crossed in this frame takes effect
  // in the next one; the weekday step moves the clock first.
  if (const TimetableRow* r = firstDueRow(kHolidayRows, static_cast<int>(timeSchedule), datetime)) {
    timeSchedule = static_cast<float>(r->next);
    updateStatusText();
    if (r->handler) (this->*(r->handler))();
  }
  datetime += dt * kGameSecondsPerRealSecond * speed3 * speed4;
}

// Several rows can share a handler; the first in table order is returned, which is the latest in
// the day: FreeTime gives the 13:30 row, GotoClassRoom the 14:00 one.
const TimetableRow& weekdayRowOf(void (Main::*handler)()) {
  for (const TimetableRow& r : kWeekdayRows)
    if (r.handler == handler) return r;
  engine::log::once("timetable:norow", "weekdayRowOf: a handler without a weekday row; the morning's is used");
  return kWeekdayRows[std::size(kWeekdayRows) - 1];
}

// Leaves the period as it is before the row, so the next weekday step finds the row due and runs
// its handler.
void clockAtRow(Main& main, void (Main::*handler)()) {
  const TimetableRow& r = weekdayRowOf(handler);
  main.datetime = r.from;
  main.timeSchedule = static_cast<float>(r.period);
}

// Sets the period the row leads to, as though it had already fired; the handler is not called
// here.
void clockPastRow(Main& main, void (Main::*handler)()) {
  const TimetableRow& r = weekdayRowOf(handler);
  main.datetime = r.from;
  main.timeSchedule = static_cast<float>(r.next);
}

// More than a getter: it also turns the day, saves, and starts the hourly work, so calling it has
// side effects.
std::string Main::getDatetime() {
  // The day turns at the first once-per-second run after midnight.
  if (datetime > kDayLength) {
    ++day;
    envSave();
    datetime -= kDayLength;
  }
  // For example 47100 seconds is hour 13 with 300 seconds left, shown as "13:05".
  const int whole = static_cast<int>(datetime);
  const int h = whole / static_cast<int>(kHourLength);
  const int m = (whole % static_cast<int>(kHourLength)) / 60;
  // preHour limits this to one run per change of hour, however often the text is asked for.
  if (loadComplete3 && h != preHour) {
    preHour = h;
    hourlyZombieWave();
    decayOpinions();
  }
  followTime(h, m);
  return engine::text::custom(h, "00") + ":" + engine::text::custom(m, "00");
}
