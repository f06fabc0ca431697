#pragma once
// Leaving a developer scene for the game's own (the scene the program starts in), as its buttons do.
namespace devtools {

// At the end of this frame the current scene is built again as the game's world.
void loadGameScene();

}  // namespace devtools
