#pragma once
// A clock on a wall: a round face and its hands "long" and "short", each a pivot at the face's centre
// that the director turns about its local z axis (0 degrees points at twelve) with the drawn hand
// hanging off it, so a turned hand sweeps round the face instead of spinning in place.
#include <string>

#include "game/scene/authoring.h"

namespace scene {

// The clock `name` at a local position, turned by `yawDegrees`, its face looking along its local +z
// (so a hand turned by 90 degrees points at three, the local -x); `radius` in metres.
SceneObject* wallClock(engine::Scene& scene, std::string name, SceneObject* parent, const Vec3& position,
                       float yawDegrees, float radius);

}  // namespace scene
