#pragma once
// The figure every benchmark here prints: the median of the timed calls, in microseconds, which a
// stray slow frame (a path plan, a decision tick of many at once) does not move as it moves the mean.
#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

// Runs `call` once per iteration, timing each, and reports the median as the counter "median_us".
template <class Call>
void timeEachCall(benchmark::State& state, Call&& call) {
  std::vector<double> micros;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    call();
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  if (micros.empty()) return;
  std::nth_element(micros.begin(), micros.begin() + micros.size() / 2, micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
}

}  // namespace bench
