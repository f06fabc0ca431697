#pragma once
// Wall-clock time: the local date and time with milliseconds, and seconds since 1970.
#include <cstdint>
#include <string>

namespace engine {

struct LocalTime {
  int year, month, day, hour, minute, second, millisecond;
  int weekday;  // 0 Sunday .. 6 Saturday
};

LocalTime localNow();
int64_t secondsSince1970();
// The time as "yyyyMMddHHmmssfff".
std::string timeStamp(const LocalTime& t);

}  // namespace engine
