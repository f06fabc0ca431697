#pragma once
// The animator controller every person body plays: the parameters the game sets, the states it
// asks for by name, and the transitions between them ("SitDown -> idle").
#include <memory>

#include "engine/anim/controller.h"

namespace scene {

// Made once and shared by every animator.
std::shared_ptr<const engine::AnimatorController> personController();

// Layer of the upper-body blows ("Swing", "Swing2", "Swing3", "kama"); kicks stay on layer 0.
inline constexpr int kSwingLayer = 3;

}  // namespace scene
