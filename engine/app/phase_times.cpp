/*
 * Divides the nanoseconds summed per phase by a frame count and prints them as one line of
 * milliseconds, the total first.
 */
#include "engine/app/phase_times.h"

#include <cstdio>

namespace engine {

const char* PhaseTimes::name(FramePhase phase) {
  // Indexed by the enum value, so the order must match FramePhase; a phase added there without a
  // name here would leave a null entry.
  static const char* const kNames[kCount] = {"starts",    "physics",         "input",    "frame", "routines",
                                             "animation", "after animation", "removals", "render"};
  const auto i = static_cast<size_t>(phase);
  return i < kCount ? kNames[i] : "?";
}

int64_t PhaseTimes::totalNanos() const {
  int64_t sum = 0;
  for (int64_t n : nanos_) sum += n;
  return sum;
}

std::string PhaseTimes::describe(int64_t frames) const {
  if (frames <= 0) return "no frames";
  // For example, 6000000 ns over 300 frames is 0.020 ms.
  const auto perFrameMs = [frames](int64_t nanos) { return static_cast<double>(nanos) / 1e6 / frames; };
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f ms", perFrameMs(totalNanos()));
  std::string out = std::string("frame ") + buf + ":";
  bool first = true;
  for (size_t i = 0; i < kCount; ++i) {
    // Only an exact zero is skipped; a tiny time still prints as 0.000.
    if (nanos_[i] == 0) continue;
    std::snprintf(buf, sizeof buf, " %s %.3f", name(static_cast<FramePhase>(i)), perFrameMs(nanos_[i]));
    out += (first ? "" : ",") + std::string(buf);
    first = false;
  }
  return out;
}

}  // namespace engine
