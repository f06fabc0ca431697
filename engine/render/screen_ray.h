#pragma once
// The line of sight through a point of the screen, for picking things with the mouse.
#include "engine/core/math.h"

namespace engine::render {

class Camera;

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};  // unit length
  Vec3 at(float distance) const { return origin + direction * distance; }
};

// From the camera's near plane through the screen point (pixels from the bottom-left corner of the
// current screen, as Input's mouse position is).
Ray screenPointToRay(const Camera& camera, Vec2 screenPoint);

}  // namespace engine::render
