// Writing and reading a save slot of a full population, its 70 x 70 opinion table included: the
// records copied from the people, written as text and stored, then read back onto the people.
#include <benchmark/benchmark.h>

#include "bench/median.h"
#include "bench/playing_world.h"

namespace {

constexpr int kSlot = 1;

void BM_SaveSlotWrite(benchmark::State& state) {
  bench::PlayingWorld world;
  if (!world.ready()) {
    state.SkipWithError("play did not start");
    return;
  }
  bench::timeEachCall(state, [&] { world.main->playSave(kSlot); });
}
BENCHMARK(BM_SaveSlotWrite)->Unit(benchmark::kMicrosecond)->Iterations(50);

void BM_SaveSlotRead(benchmark::State& state) {
  bench::PlayingWorld world;
  if (!world.ready()) {
    state.SkipWithError("play did not start");
    return;
  }
  world.main->playSave(kSlot);
  bench::timeEachCall(state, [&] { world.main->playLoad(kSlot); });
}
BENCHMARK(BM_SaveSlotRead)->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace
