#pragma once
// Times of day on the game clock (`Main::datetime`, seconds since midnight): write `at(7, 30)`, never 27000.

constexpr float at(int hour, int minute = 0) { return static_cast<float>(hour * 3600 + minute * 60); }

inline constexpr float kHourLength = at(1);
inline constexpr float kDayLength = at(24);

// From 22:00 to 06:00.
constexpr bool isNight(float clock) { return clock >= at(22) || clock < at(6); }
