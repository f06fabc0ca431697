/*
 * Turns local time into seconds and keeps one shared flag for "release time reached"; TimeGet sets
 * it when enabled and ButtonPB reads it when shown, so TimeGet has to come first.
 */
#include "game/ui/release_gate.h"

#include "engine/scene/object.h"

namespace {

// Days from 1970-01-01 to the date of the proleptic Gregorian calendar.
int64_t daysFromCivil(int64_t y, int m, int d) {
  // January and February count as months 10 and 11 of the previous year, which puts the leap day
  // last.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

constexpr int64_t kEpochHour = 8;

}  // namespace

int64_t TimeGet::GetTimeStamp(const engine::LocalTime& t) {
  const int64_t seconds =
      daysFromCivil(t.year, t.month, t.day) * 86400 + (t.hour - kEpochHour) * 3600 + t.minute * 60 + t.second;
  return seconds + (t.millisecond >= 500 ? 1 : 0);
}

void TimeGet::onEnable() {
  m_timestamp = GetTimeStamp(clock());
  TimeShowAD = m_timestamp >= ShowTime;
}

void ButtonPB::onEnable() {
  if (!TimeGet::TimeShowAD) object().setActive(false);
}
