#pragma once
// The main camera's ray through the mouse, for the drag demos; none without a camera.
#include <optional>

#include "engine/render/screen_ray.h"

namespace devtools {

std::optional<engine::render::Ray> mouseRay();

}  // namespace devtools
