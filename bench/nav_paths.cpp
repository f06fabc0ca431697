// Path queries across a town-sized world (400 m x 400 m, 300 blocks of buildings), and the build of
// its nav mesh.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/log.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/scene.h"
#include "tests/engine/nav/nav_geometry.h"

namespace {

using engine::Vec3;

constexpr float kTownSize = 400.0f;
constexpr int kBuildingRows = 15;
constexpr int kBuildingColumns = 20;

// Ground with a grid of blocks of random size, streets between them; the same town every run.
engine::NavInput town() {
  engine::NavInput in;
  test::addGround(in, 0, 0, kTownSize, kTownSize);
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> size(6, 13), height(4, 15);
  const float cellX = kTownSize / kBuildingColumns, cellZ = kTownSize / kBuildingRows;
  for (int row = 0; row < kBuildingRows; ++row)
    for (int column = 0; column < kBuildingColumns; ++column) {
      const Vec3 centre((static_cast<float>(column) + 0.5f) * cellX, 0, (static_cast<float>(row) + 0.5f) * cellZ);
      const Vec3 half(size(rng) * 0.5f, 0, size(rng) * 0.5f);
      test::addBox(in, centre - half, centre + half + Vec3(0, height(rng), 0), engine::kNavObstacle);
    }
  return in;
}

void BM_BuildTownNavMesh(benchmark::State& state) {
  engine::log::setQuiet(true);
  engine::Scene scene;
  const engine::NavInput input = town();
  for (auto _ : state) benchmark::DoNotOptimize(scene.service<engine::NavMesh>().build(input));
  state.counters["tiles"] = scene.service<engine::NavMesh>().tileCount();
}
BENCHMARK(BM_BuildTownNavMesh)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TownPathQueries(benchmark::State& state) {
  engine::log::setQuiet(true);
  engine::Scene scene;
  auto& nav = scene.service<engine::NavMesh>();
  if (!nav.build(town())) {
    state.SkipWithError("nav mesh not built");
    return;
  }
  // Random street points anywhere in town, so walks run from a few metres to across the map.
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> coordinate(2, kTownSize - 2);
  std::vector<Vec3> points;
  while (points.size() < 256) {
    engine::NavHit hit;
    if (nav.findNearest({coordinate(rng), 0, coordinate(rng)}, 8, engine::kNavAllAreas, hit))
      points.push_back(hit.position);
  }
  engine::NavPath path;
  size_t i = 0, corners = 0;
  for (auto _ : state) {
    nav.findPath(points[i % points.size()], points[(i * 7 + 3) % points.size()], engine::kNavAllAreas, path);
    corners += path.corners.size();
    ++i;
  }
  state.counters["queries/s"] = benchmark::Counter(static_cast<double>(i), benchmark::Counter::kIsRate);
  state.counters["corners/path"] = static_cast<double>(corners) / static_cast<double>(std::max<size_t>(i, 1));
}
BENCHMARK(BM_TownPathQueries);

}  // namespace
