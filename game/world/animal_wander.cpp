#include "game/world/animal_wander.h"

#include "engine/core/random.h"
#include "engine/nav/nav_mesh.h"

namespace animal_wander {

namespace {
constexpr int kTries = 20;
constexpr float kMeshReach = 3;  // metres from a try to the mesh
}  // namespace

std::optional<engine::Vec3> reachablePointNear(const engine::Vec3& p, float d, float upReach) {
  using engine::Random;
  for (int i = 0; i < kTries; ++i) {
    // Drawn one by one: the order of the draws is the run's.
    const float along = Random::range(-d, d);
    const float across = Random::range(-d, d);
    const float rise = Random::range(-upReach, upReach);
    const engine::Vec3 tryAt =
        p + engine::vec3::forward * along + engine::vec3::right * across + engine::vec3::up * rise;
    engine::NavHit hit;
    if (engine::distance(tryAt, p) >= d / 2 &&
        engine::NavMesh::samplePosition(tryAt, kMeshReach, engine::kNavWalkableMask, hit))
      return hit.position;
  }
  return std::nullopt;
}

}  // namespace animal_wander
