#pragma once
// The release gate: advert buttons stay hidden until the release time has been seen on the local clock.
// Seconds are 64-bit, so the gate keeps working past 2038.
#include <cstdint>
#include <functional>

#include "engine/core/date.h"
#include "engine/scene/behaviour.h"

class TimeGet : public engine::Behaviour {
 public:
  // 2024-04-11 19:00 local time, in seconds from 1970-01-01 08:00 local time.
  int64_t ShowTime = 1712833200;
  int64_t m_timestamp = 0;  // the last check
  inline static bool TimeShowAD = false;
  // The local clock; a test sets its own.
  inline static std::function<engine::LocalTime()> clock = engine::localNow;

  void onEnable() override;
  // Whole seconds, rounded, from 1970-01-01 08:00 to the given local date and time.
  static int64_t GetTimeStamp(const engine::LocalTime& t);
};

// Hides its object whenever it is shown before a TimeGet has seen the release time.
class ButtonPB : public engine::Behaviour {
 public:
  void onEnable() override;
};
