// Closest-hit ray and line casts in a town-sized world: ~500 boxes over 400 m x 400 m and 70 people
// (capsules on kinematic bodies), the sight lines the game casts hundreds of times a second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/casts.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"

namespace {

using engine::Vec3;

// Repeatable positions without the game's generator.
struct Lcg {
  uint32_t state = 12345;
  float next(float lo, float hi) {
    state = state * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly and give a fraction below 1: a quarter, over -200 to
    // 200, gives -100.
    return lo + (hi - lo) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
};

struct Town {
  engine::Scene scene;
  std::vector<Vec3> people;
  Town() {
    engine::log::setQuiet(true);
    engine::Scene::setCurrent(&scene);
    Lcg rng;
    // Buildings and people draw from one sequence, so changing the number of draws here moves
    // every person too.
    for (int i = 0; i < 500; ++i) {
      auto o = scene.create("Building", Vec3(rng.next(-200, 200), 0, rng.next(-200, 200)));
      o->addComponent<engine::BoxCollider>()->setSize(Vec3(rng.next(2, 20), rng.next(3, 15), rng.next(2, 20)));
    }
    for (int i = 0; i < 70; ++i) {
      const Vec3 p(rng.next(-200, 200), 1, rng.next(-200, 200));
      auto o = scene.create("Person", p);
      o->addComponent<engine::CapsuleCollider>()->setHeight(1.7f);
      o->addComponent<engine::RigidBody>()->setKinematic(true);
      // The casts start and end at this raised point, at height 1.6, not at the person's position.
      people.push_back(p + Vec3(0, 0.6f, 0));
    }
    // Done here so that the first timed cast doesn't pay for it.
    engine::Physics::lineCast(Vec3(0), Vec3(1));  // builds the world
  }
  // Runs before the scene member is destroyed, so the current-scene pointer is not left on a dead
  // scene.
  ~Town() { engine::Scene::setCurrent(nullptr); }
};

// Built on the first call and shared by both benchmarks and their reruns, which only cast into it.
Town& town() {
  static Town t;
  return t;
}

void BM_LineCastBetweenPeople(benchmark::State& state) {
  Town& t = town();
  engine::RaycastHit hit;
  size_t i = 0, hits = 0;
  for (auto _ : state) {
    const Vec3& from = t.people[i % t.people.size()];
    // Step 10 pairs person 10 with person 3. The indexes differ by 6i + 3, which is odd, so with
    // an even 70 people nobody is paired with themselves; an odd count could break that. The pairs
    // repeat every 70 steps.
    const Vec3& to = t.people[(i * 7 + 3) % t.people.size()];
    hits += engine::Physics::lineCast(from, to, engine::Layers::kDefaultRaycastLayers, hit);
    ++i;
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
  state.counters["hit_ratio"] = static_cast<double>(hits) / static_cast<double>(std::max<size_t>(i, 1));
}
BENCHMARK(BM_LineCastBetweenPeople);

void BM_RayCastFromPeople(benchmark::State& state) {
  Town& t = town();
  const float range = static_cast<float>(state.range(0));
  engine::RaycastHit hit;
  size_t i = 0;
  for (auto _ : state) {
    // Each cast turns 0.37 radians further, about 17 casts to a full circle, and stays level.
    const float a = static_cast<float>(i) * 0.37f;
    const Vec3 dir(std::cos(a), 0, std::sin(a));
    benchmark::DoNotOptimize(engine::Physics::rayCast(t.people[i % t.people.size()], dir, range,
                                                      engine::Layers::kDefaultRaycastLayers, hit));
    ++i;
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
// Each Arg is a separate run, read back through state.range(0) as the ray's length.
BENCHMARK(BM_RayCastFromPeople)->Arg(20)->Arg(100);

}  // namespace
