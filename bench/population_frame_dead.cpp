// One frame of the game in play, simulation only, as a zombie wave leaves the school from its second
// day on: fifty zombies hunting among the population and twenty-five of the people dead, lying about
// as ragdolls. The frame is the headless week's tenth of a second (five physics steps), timed once the
// dead have settled.
#include <benchmark/benchmark.h>

#include "bench/median.h"
#include "bench/playing_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

namespace {

constexpr int64_t kWeekFrameMicros = 100'000;
constexpr int kZombies = 50;
constexpr int kDead = 25;
constexpr int kSettlingFrames = 150;  // 15 s: the zombies hunt, the dead lie still

int countPeople(bool dead) {
  int n = 0;
  for (const auto& c : Main::chcc) n += c && !c->isExit && c->isDead == dead && (dead || kind::isZombie(c->type));
  return n;
}

// Dynamic bodies Bullet still simulates: what the settled dead should not add to.
int awakeBodies() {
  int n = 0;
  for (const auto& o : engine::Scene::current().objects())
    for (auto* rb : o->getComponents<engine::RigidBody>())
      n += rb->isActiveAndEnabled() && !rb->isKinematic() && !rb->isSleeping();
  return n;
}

void killPeople(int count, int playerNo) {
  for (const auto& c : Main::chcc) {
    if (count == 0) return;
    if (!c || c->no == playerNo || c->isDead || c->isExit || !kind::isHuman(c->type)) continue;
    c->kill(engine::Vec3(0), 0);
    --count;
  }
}

void BM_PopulationFrameWithZombiesAndTheDead(benchmark::State& state) {
  bench::PlayingWorld world;
  if (!world.ready()) {
    state.SkipWithError("play did not start");
    return;
  }
  world.addZombies(kZombies);
  killPeople(kDead, world.main->playerNo);
  auto frame = [&] { world.app.frame(kWeekFrameMicros); };
  for (int i = 0; i < kSettlingFrames; ++i) frame();
  bench::timeEachCall(state, frame);
  state.counters["zombies"] = countPeople(false);
  state.counters["dead"] = countPeople(true);
  state.counters["awake_bodies"] = awakeBodies();
}
BENCHMARK(BM_PopulationFrameWithZombiesAndTheDead)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
