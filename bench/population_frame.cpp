// One frame of the game in play, simulation only (no drawing), timed by the wall clock and by the
// thread's CPU clock: the full population at the place play starts the player and its camera, with the
// default count of active students (the rest are parked) and with every student live; the same with a
// hundred and with four hundred zombies more, spread among the people over the town and timed for 5 s
// of their hunt (the counters give the share of the zombies walking to a human over the timed frames,
// which must be nine in ten at least, and the CPU time a zombie adds to a frame); and the frame at the beach with the traffic,
// the sea creatures and a fight running: four students with pistols against ten zombies.
#include <benchmark/benchmark.h>

#include "bench/median.h"
#include "bench/playing_world.h"
#include "engine/scene/scene.h"
#include "game/person/character.h"
#include "game/scene/areas.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "game/world/car.h"
#include "game/world/fish.h"

namespace {

constexpr int kWarmUpFrames = 90;
// A zombie stands 4 s before its first search.
constexpr int kHuntingWarmUpFrames = 150;
// Zombies put among the people search a frame or two later; then their walks are planned.
constexpr int kFirstSearchFrames = 10;

int present() {
  int n = 0;
  for (const auto& c : Main::chcc) n += c ? 1 : 0;
  return n;
}

// Students that live their day rather than stand parked, as the person's frame step decides it.
int liveStudents(const bench::PlayingWorld& world) {
  int n = 0;
  for (const auto& c : Main::chcc) n += c && c->type == kind::student && world.lives(*c);
  return n;
}

// Zombies chasing a human.
int chasing() {
  int n = 0;
  for (const auto& c : Main::chcc) {
    const Character* goal = c ? Main::personAt(c->goalNo) : nullptr;
    n += c && kind::isZombie(c->type) && goal && kind::isHuman(goal->type);
  }
  return n;
}

void runFrames(benchmark::State& state, bench::PlayingWorld& world, int warmUpFrames = kWarmUpFrames) {
  // A few seconds of play first, so the frames timed are ordinary ones and not the settling of the start.
  for (int i = 0; i < warmUpFrames; ++i) world.frame();
  bench::timeEachCall(state, [&] { world.frame(); });
  state.counters["people"] = present();
  state.counters["live_students"] = liveStudents(world);
}

void BM_PopulationFrame(benchmark::State& state) {
  bench::PlayingWorld world;
  if (!world.ready()) {
    state.SkipWithError("play did not start");
    return;
  }
  runFrames(state, world);
}
BENCHMARK(BM_PopulationFrame)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_PopulationFrameEveryStudentLive(benchmark::State& state) {
  bench::PlayingWorld world(-1);
  if (!world.ready()) {
    state.SkipWithError("play did not start");
    return;
  }
  runFrames(state, world);
}
BENCHMARK(BM_PopulationFrameEveryStudentLive)->Unit(benchmark::kMicrosecond)->Iterations(300);

constexpr double kHuntingAtLeast = 0.9;

void BM_PopulationFrameWithZombies(benchmark::State& state) {
  bench::PlayingWorld world;
  if (!world.ready()) {
    state.SkipWithError("play did not start");
    return;
  }
  const int zombies = static_cast<int>(state.range(0));
  for (int i = 0; i < kWarmUpFrames; ++i) world.frame();
  // The same world's frame before the zombies come, for what each zombie adds.
  const bench::Medians without = bench::timeCalls(kWarmUpFrames, [&] { world.frame(); });
  world.addHuntingZombies(zombies);
  for (int i = 0; i < kFirstSearchFrames; ++i) world.frame();
  double shares = 0;
  int frames = 0;
  const bench::Medians with = bench::timeEachCall(state, [&] { world.frame(); }, [&] {
    shares += bench::huntingShare();
    ++frames;
  });
  const double share = frames ? shares / frames : 0;
  state.counters["people"] = present();
  state.counters["live_students"] = liveStudents(world);
  state.counters["hunting_share"] = share;
  state.counters["cpu_us_per_zombie"] = (with.cpuMicros - without.cpuMicros) / zombies;
  if (share < kHuntingAtLeast) state.SkipWithError("fewer than nine in ten zombies hunted: not the frame of a hunt");
}
BENCHMARK(BM_PopulationFrameWithZombies)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond)->Iterations(150);

template <class T>
int count() {
  int n = 0;
  for (const auto& o : engine::Scene::current().objects()) n += o->getComponent<T>() != nullptr;
  return n;
}

void BM_PopulationFrameAtTheBeachWithTrafficAndAFight(benchmark::State& state) {
  bench::PlayingWorld world;
  if (!world.ready()) {
    state.SkipWithError("play did not start");
    return;
  }
  constexpr int kFighters = 4, kZombies = 10;
  const engine::Vec3 beach = scene::kSeaStop;
  Main::personAt(people::player)->transform().setPosition(beach);
  for (int n = 0; n < kFighters; ++n) {
    Character* c = Main::personAt(n == people::player ? kFighters : n);
    if (!c) continue;
    c->transform().setPosition(beach + engine::Vec3(2.f * static_cast<float>(n), 0, 3));
    c->holdItem = engine::Templates::create("Pistol");
    c->reload = 1000;
    c->state = Character::st::attack;
    c->newGoal();
  }
  // The start-up puts the sea creatures out only with graphics quality above 0.
  if (count<fish>() == 0) world.main->placeSeaAnimals();
  Main::noZombie = false;
  world.main->spawnZombies(kZombies, beach + engine::Vec3(0, 0, 12));
  runFrames(state, world, kHuntingWarmUpFrames);
  state.counters["cars"] = count<Car>();
  state.counters["sea_creatures"] = count<fish>();
  state.counters["chasing"] = chasing();
}
BENCHMARK(BM_PopulationFrameAtTheBeachWithTrafficAndAFight)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
