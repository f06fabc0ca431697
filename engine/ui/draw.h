#pragma once
// Draws every active canvas over the 3D view, in sorting order, with the renderer's fonts. The
// renderer calls it inside its Dear ImGui frame with the screen size in pixels; hit tests use the same
// size from then on.
namespace engine {
class Scene;
}

namespace engine::ui {

void drawCanvas(Scene& scene, float screenWidth, float screenHeight);

}  // namespace engine::ui
