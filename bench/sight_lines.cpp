// Sight lines between people in the built world: a crowd on open ground asking, pair by pair,
// whether each can see the others, the way the nearest-person searches and reactions ask.
#include <benchmark/benchmark.h>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/scene/world.h"
#include "game/vocab/kinds.h"

namespace {

constexpr int kPeople = 40;
constexpr int kColumns = 8;
constexpr float kSpacing = 2.5f;  // a grid where most pairs are within the 10 m of a search
constexpr float kMaxSight = 10;
constexpr int64_t kFrameMicros = 33'334;

struct World {
  engine::Scene scene;
  engine::App app{scene};

  World() {
    engine::log::setQuiet(true);
    engine::Scheduler::instance().clear();
    engine::Time::reset();
    engine::Random::setRunSeed(1234u);
    engine::Scene::setCurrent(&scene);
    static const bool registered = [] {
      registerTemplates();
      return true;
    }();
    (void)registered;
    scene.setBuilder(buildWorld);
    scene.load();
    app.frame(kFrameMicros);
  }
  ~World() {
    scene.clear();
    engine::Scheduler::instance().clear();
    engine::Scene::setCurrent(nullptr);
    Main::ch.clear();
    Main::chcc.clear();
  }

  // People in a grid around the open ground, every one facing +z with its body bound.
  bool populate() {
    engine::SceneObject* holder = scene.find("/Main").get();
    Main* main = holder ? holder->getComponent<Main>() : nullptr;
    engine::SceneObject* way = scene.find("/WayPoint/way").get();
    if (!main || !way) return false;
    if (main->points.empty())
      for (auto* p : scene.find("/Main/points")->children()) main->points.push_back(p);
    if (!main->Spawn) main->Spawn = scene.find("/WayPoint/Spawn");
    while (static_cast<int>(Main::ch.size()) < kPeople) {
      main->chIndex = static_cast<int>(Main::ch.size());
      const size_t before = Main::ch.size();
      main->spawn(kind::student);
      if (Main::ch.size() == before) return false;
    }
    app.frame(kFrameMicros);
    const engine::Vec3 ground = way->transform().position();
    for (int n = 0; n < kPeople; ++n) {
      Main::chcc[n]->setupNPC(n, true);
      const engine::Vec3 at(static_cast<float>(n % kColumns) * kSpacing, 0,
                            static_cast<float>(n / kColumns) * kSpacing);
      Main::ch[n]->transform().setPosition(ground + at);
      Main::ch[n]->transform().setRotation(engine::kIdentity);
    }
    return true;
  }
};

void BM_SightLinesInACrowd(benchmark::State& state) {
  World world;
  if (!world.populate()) {
    state.SkipWithError("no people in the built world");
    return;
  }
  int seen = 0;
  for (auto _ : state)
    for (int a = 0; a < kPeople; ++a)
      for (int b = 0; b < kPeople; ++b)
        if (a != b && Main::chcc[a]->lookable(b, kMaxSight)) ++seen;
  state.counters["pairs/s"] =
      benchmark::Counter(static_cast<double>(kPeople * (kPeople - 1)), benchmark::Counter::kIsIterationInvariantRate);
  benchmark::DoNotOptimize(seen);
}
BENCHMARK(BM_SightLinesInACrowd)->Unit(benchmark::kMillisecond);

}  // namespace
