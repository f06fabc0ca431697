#pragma once
// The game's one random generator. Seeded where the game seeds it; a fixed run seed replaces clock seeds.
#include <cstdint>
#include <optional>
#include <random>

namespace engine {

class Random {
 public:
  // Integer in [a, b): b is excluded. Returns a when b <= a.
  static int range(int a, int b);
  // Float in [a, b]: both ends included.
  static float range(float a, float b);
  // Float in [0, 1].
  static float value();
  static void seed(uint32_t s);
  // A seed taken from the clock, or derived from the run seed when one is fixed (--seed, tests).
  static uint32_t clockSeed();
  static void setRunSeed(std::optional<uint32_t> seed);
  static std::optional<uint32_t> runSeed();

 private:
  static std::mt19937& engine();
};

}  // namespace engine
