#pragma once
// The figure every benchmark here prints: the median of the timed calls, in microseconds, which a
// stray slow frame (a path plan, a decision tick of many at once) does not move as it moves the mean.
#include <benchmark/benchmark.h>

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

// Runs `call` once per iteration, timing each, and reports the median as the counter "median_us";
// `after` runs after each call, untimed (waiting for what the call set going).
template <class Call, class After>
void timeEachCall(benchmark::State& state, Call&& call, After&& after) {
  std::vector<double> micros;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    call();
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    state.PauseTiming();
    after();
    state.ResumeTiming();
  }
  if (!micros.empty()) state.counters["median_us"] = median(std::move(micros));
}

template <class Call>
void timeEachCall(benchmark::State& state, Call&& call) {
  timeEachCall(state, std::forward<Call>(call), [] {});
}

}  // namespace bench
