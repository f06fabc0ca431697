#pragma once
// The figures every benchmark here prints: the medians of the timed calls, in microseconds, by the
// wall clock and by the calling thread's CPU clock. A stray slow frame (a path plan, a decision tick
// of many at once) does not move a median as it moves the mean, and the thread's CPU clock does not
// count the time the core spent on another program.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace bench {

inline double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// Microseconds of CPU the calling thread has used.
inline double threadCpuMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) * 1e-3;
}

struct Medians {
  double wallMicros = 0;
  double cpuMicros = 0;
};

// Times `call` once, by both clocks, adding each figure to its list.
template <class Call>
void timeOnce(Call&& call, std::vector<double>& wall, std::vector<double>& cpu) {
  const double cpuStart = threadCpuMicros();
  const auto wallStart = std::chrono::steady_clock::now();
  call();
  const auto wallEnd = std::chrono::steady_clock::now();
  cpu.push_back(threadCpuMicros() - cpuStart);
  wall.push_back(std::chrono::duration<double, std::micro>(wallEnd - wallStart).count());
}

// Times `call` `times` times outside the benchmark loop (a baseline to compare against).
template <class Call>
Medians timeCalls(int times, Call&& call) {
  std::vector<double> wall, cpu;
  for (int i = 0; i < times; ++i) timeOnce(call, wall, cpu);
  return {median(std::move(wall)), median(std::move(cpu))};
}

// Runs `call` once per iteration, timing each, and reports the medians as the counters "median_us"
// (wall clock) and "cpu_median_us" (thread CPU clock); `after` runs after each call, untimed (waiting
// for what the call set going, or looking at what it did).
template <class Call, class After>
Medians timeEachCall(benchmark::State& state, Call&& call, After&& after) {
  std::vector<double> wall, cpu;
  for (auto _ : state) {
    timeOnce(call, wall, cpu);
    state.PauseTiming();
    after();
    state.ResumeTiming();
  }
  const bool timed = !wall.empty();
  const Medians m{median(std::move(wall)), median(std::move(cpu))};
  if (timed) {
    state.counters["median_us"] = m.wallMicros;
    state.counters["cpu_median_us"] = m.cpuMicros;
  }
  return m;
}

template <class Call>
Medians timeEachCall(benchmark::State& state, Call&& call) {
  return timeEachCall(state, std::forward<Call>(call), [] {});
}

}  // namespace bench
