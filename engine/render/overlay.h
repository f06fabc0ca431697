#pragma once
// The 2D layer over the world: the canvas, drawn with Dear ImGui each frame (world texts are drawn
// with the world, which hides them where it stands in front).
#include <functional>

namespace engine {
class Scene;
}

namespace engine::render {

// Called every rendered frame between the overlay's begin and end with the screen size in pixels;
// engine/ui draws the canvas here. An empty function draws nothing.
using OverlayDrawer = std::function<void(Scene&, float width, float height)>;
void setOverlayDrawer(OverlayDrawer drawer);

}  // namespace engine::render
