// One frame of the game in play, simulation only, at the headless week's pace (auto-play at the highest
// game speed, a tenth of a second a frame: five physics steps), timed by the wall clock and by the
// thread's CPU clock, as in the middle of a week of the zombie wave: fifty bodies lying about, twenty-
// five of the people and twenty-five zombies, each killed by the game's own death (the blood, the fall
// and the ragdoll) and settled, and fifty zombies among the living people over the town, timed from
// their first search on for the 4 s of frames (28 s of the game's motion) before the first bites. The
// counters give the share of the zombies walking to a human over the timed frames and the dynamic
// bodies the physics still simulates.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/median.h"
#include "bench/playing_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

namespace {

constexpr int kHunting = 50;
constexpr int kDeadPeople = 25;
constexpr int kDeadZombies = 25;
constexpr int kSettlingFrames = 150;   // 15 s: the dead fall and lie still
constexpr int kFirstSearchFrames = 2;  // the zombies put among the people search, and plan their walks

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

void kill(Character& c) { c.kill(engine::Vec3(0), 0); }

void killPeople(int count, int playerNo) {
  for (const auto& c : Main::chcc) {
    if (count == 0) return;
    if (!c || c->no == playerNo || c->isDead || c->isExit || !kind::isHuman(c->type)) continue;
    kill(*c);
    --count;
  }
}

// Zombies that came among the people and were put down where they stood.
void killZombies(bench::PlayingWorld& world, int count) {
  const size_t before = Main::chcc.size();
  world.addHuntingZombies(count);
  for (size_t i = before; i < Main::chcc.size(); ++i)
    if (Main::chcc[i]) kill(*Main::chcc[i]);
}

void BM_PopulationFrameWithZombiesAndTheDead(benchmark::State& state) {
  bench::PlayingWorld world(std::nullopt, bench::PlayingWorld::Pace::week);
  if (!world.ready()) {
    state.SkipWithError("play did not start");
    return;
  }
  killPeople(kDeadPeople, world.main->playerNo);
  killZombies(world, kDeadZombies);
  for (int i = 0; i < kSettlingFrames; ++i) world.frame();
  world.addHuntingZombies(kHunting);
  for (int i = 0; i < kFirstSearchFrames; ++i) world.frame();
  double shares = 0;
  int frames = 0;
  bench::timeEachCall(state, [&] { world.frame(); }, [&] {
    shares += bench::huntingShare();
    ++frames;
  });
  state.counters["zombies"] = countPeople(false);
  state.counters["dead"] = countPeople(true);
  state.counters["hunting_share"] = frames ? shares / frames : 0;
  state.counters["awake_bodies"] = awakeBodies();
}
BENCHMARK(BM_PopulationFrameWithZombiesAndTheDead)->Unit(benchmark::kMicrosecond)->Iterations(40);

}  // namespace
