#pragma once
// The animator controllers of the demo models: the keyboard character's, the fighter the button
// panel plays, and the pair the animation buttons play with their faces. Each is made once.
#include <memory>

#include "engine/anim/controller.h"

namespace devtools::scenes {

// "Speed" walks, "Jump" jumps, "Action" 1 and 2 play the two states tagged "spActions".
std::shared_ptr<const engine::AnimatorController> keyboardCharacterController();
// One state for each caption of the button panel, "Idle" first.
std::shared_ptr<const engine::AnimatorController> fighterController();
// "Tpose", "Walk", "Run", "Jump", "Die", "Idle", "Idle2", "Cast" on layer 0, and each one's face
// ("Walk Facial") on layer 1.
std::shared_ptr<const engine::AnimatorController> facialController();

}  // namespace devtools::scenes
