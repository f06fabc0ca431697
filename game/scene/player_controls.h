#pragma once
// The player's controls on the built world: the touch areas, sticks and pad buttons of the play screen,
// the orbit camera on the main camera, the view-distance slider, and what drives the player's frame.
#include "engine/scene/scene.h"

namespace scene {
void attachPlayerControls(engine::Scene& scene);
}
