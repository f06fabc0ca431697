#pragma once
// Where an animal may stroll to: a random point near a spot that the nav mesh reaches.
#include <optional>

#include "engine/core/math.h"

namespace animal_wander {

// Up to 20 tries of p plus uniform offsets in -d..d along the world's forward and right axes and in
// -upReach..upReach along its up axis; a try counts when it lies at least d/2 from p and the mesh of
// area 0 has a point within 3 m of it, and that mesh point is given. None after 20 failed tries.
std::optional<engine::Vec3> reachablePointNear(const engine::Vec3& p, float d, float upReach);

}  // namespace animal_wander
