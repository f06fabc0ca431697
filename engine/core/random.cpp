/*
 * Every draw comes from one static generator, so the order of calls across the program decides
 * what each gets; clockSeed only computes a seed and leaves the generator as it is.
 */
#include "engine/core/random.h"

#include <chrono>

namespace engine {
namespace {
std::optional<uint32_t> g_runSeed;
uint32_t g_clockSeedDraws = 0;
}  // namespace

std::mt19937& Random::engine() {
  static std::mt19937 gen(12345u);
  return gen;
}

int Random::range(int a, int b) {
  if (b <= a) return a;
  std::uniform_int_distribution<int> d(a, b - 1);
  return d(engine());
}

float Random::range(float a, float b) {
  if (b <= a) return a;
  // Draw on a grid that includes both ends.
  constexpr uint32_t kSteps = 1u << 24;
  std::uniform_int_distribution<uint32_t> d(0, kSteps);
  // 2^24 is exact as a float, so the quotient runs from exactly 0 to exactly 1.
  return a + (b - a) * (static_cast<float>(d(engine())) / static_cast<float>(kSteps));
}

float Random::value() { return range(0.0f, 1.0f); }

void Random::seed(uint32_t s) { engine().seed(s); }

uint32_t Random::clockSeed() {
  ++g_clockSeedDraws;
  // The count makes successive seeds differ, and setRunSeed restarts it, so a run repeats its
  // seeds.
  if (g_runSeed) return *g_runSeed * 2654435761u + g_clockSeedDraws;
  return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

void Random::setRunSeed(std::optional<uint32_t> seed) {
  g_runSeed = seed;
  g_clockSeedDraws = 0;
  if (seed) engine().seed(*seed);
}

std::optional<uint32_t> Random::runSeed() { return g_runSeed; }

}  // namespace engine
