#pragma once
// Wall time spent in each phase of the frame loop, summed over a run, so a headless run can say where
// the time goes.
#include <array>
#include <chrono>
#include <cstdint>
#include <string>

namespace engine {

enum class FramePhase { Starts, Physics, Input, Frame, Routines, Animation, AfterAnimation, Removals, Render, Count };

class PhaseTimes {
 public:
  static constexpr size_t kCount = static_cast<size_t>(FramePhase::Count);

  void add(FramePhase phase, int64_t nanos) { nanos_[static_cast<size_t>(phase)] += nanos; }
  int64_t nanos(FramePhase phase) const { return nanos_[static_cast<size_t>(phase)]; }
  int64_t totalNanos() const;
  void clear() { nanos_.fill(0); }
  // "frame 0.412 ms: starts 0.001, physics 0.080, ..." per frame over `frames`; phases that took
  // nothing are left out.
  std::string describe(int64_t frames) const;

  static const char* name(FramePhase phase);

 private:
  std::array<int64_t, kCount> nanos_{};
};

// Adds the wall time from its construction to its end to one phase.
class ScopedPhase {
 public:
  ScopedPhase(PhaseTimes& times, FramePhase phase)
      : times_(times), phase_(phase), start_(std::chrono::steady_clock::now()) {}
  ~ScopedPhase() {
    times_.add(phase_,
               std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start_).count());
  }
  ScopedPhase(const ScopedPhase&) = delete;
  ScopedPhase& operator=(const ScopedPhase&) = delete;

 private:
  PhaseTimes& times_;
  FramePhase phase_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
