// Saving and loading a save slot of a full population, its 70 x 70 opinion table included.
// The write: what the frame waits for (the records copied from the people, written as text and handed
// to the store's writer), on an idle disk and on one kept busy by another writer's large synced files;
// the counter "durable_us" is the time until the write is on disk, off the game thread.
// The read: the settings file read from the disk and parsed, then the slot put back onto the people.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "bench/median.h"
#include "bench/playing_world.h"
#include "engine/store/prefs.h"

namespace {

constexpr int kSlot = 1;

// Keeps the disk busy: large files written and synced one after another beside the store.
class BusyDisk {
 public:
  explicit BusyDisk(std::filesystem::path file) : file_(std::move(file)), thread_([this] { run(); }) {}
  ~BusyDisk() {
    stop_ = true;
    thread_.join();
    std::filesystem::remove(file_);
  }

 private:
  void run() {
    const std::string chunk(8u << 20, 'n');
    while (!stop_) {
      const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      if (fd < 0) return;
      for (int i = 0; i < 4 && !stop_; ++i)
        if (::write(fd, chunk.data(), chunk.size()) < 0) break;
      ::fsync(fd);
      ::close(fd);
    }
  }
  std::filesystem::path file_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

void saveSlot(benchmark::State& state, bench::PlayingWorld& world) {
  std::vector<double> durable;
  std::chrono::steady_clock::time_point asked;
  bench::timeEachCall(
      state,
      [&] {
        asked = std::chrono::steady_clock::now();
        world.main->playSave(kSlot);
      },
      [&] {
        engine::Prefs::flush();
        durable.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - asked).count());
      });
  state.counters["durable_us"] = bench::median(std::move(durable));
}

void BM_SaveSlotWrite(benchmark::State& state) {
  bench::PlayingWorld world;
  if (!world.ready()) {
    state.SkipWithError("play did not start");
    return;
  }
  saveSlot(state, world);
}
BENCHMARK(BM_SaveSlotWrite)->Unit(benchmark::kMicrosecond)->Iterations(50);

void BM_SaveSlotWriteOnABusyDisk(benchmark::State& state) {
  bench::PlayingWorld world;
  if (!world.ready()) {
    state.SkipWithError("play did not start");
    return;
  }
  BusyDisk busy(world.dataDir() / "busy");
  saveSlot(state, world);
}
BENCHMARK(BM_SaveSlotWriteOnABusyDisk)->Unit(benchmark::kMicrosecond)->Iterations(50);

void BM_SaveSlotRead(benchmark::State& state) {
  bench::PlayingWorld world;
  if (!world.ready()) {
    state.SkipWithError("play did not start");
    return;
  }
  world.main->playSave(kSlot);
  engine::Prefs::flush();
  bench::timeEachCall(state, [&] {
    // As a new run finds it: nothing but the file on disk.
    SaveData::reset();
    engine::Prefs::close();
    engine::Prefs::open(world.dataDir());
    world.main->playLoad(kSlot);
  });
}
BENCHMARK(BM_SaveSlotRead)->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace
