// One frame of the game in play, simulation only (no drawing): the full population at the place play
// starts the player and its camera, with the default count of active students (the rest are parked)
// and with every student live, and the same with a hundred and with four hundred zombies more around
// the school, timed once they hunt; and the frame at the beach with the traffic, the sea creatures and a
// fight running: four students with pistols against ten zombies.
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

int present() {
  int n = 0;
  for (const auto& c : Main::chcc) n += c ? 1 : 0;
  return n;
}

// Students that live their day rather than stand parked, as the person's frame step decides it.
int liveStudents(const Main& main) {
  int n = 0;
  for (const auto& c : Main::chcc)
    n += c && c->type == 0 && (main.env1.studentMax == -1 || c->no <= main.env1.studentMax || c->no == main.playerNo);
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
  state.counters["live_students"] = liveStudents(*world.main);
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

void BM_PopulationFrameWithZombies(benchmark::State& state) {
  bench::PlayingWorld world;
  if (!world.ready()) {
    state.SkipWithError("play did not start");
    return;
  }
  world.addZombies(static_cast<int>(state.range(0)));
  runFrames(state, world, kHuntingWarmUpFrames);
  state.counters["chasing"] = chasing();
}
BENCHMARK(BM_PopulationFrameWithZombies)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond)->Iterations(300);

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
