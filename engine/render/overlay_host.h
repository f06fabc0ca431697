#pragma once
// Engine-internal: the Dear ImGui context and its SDL and OpenGL backends, owned by the window.
#include <SDL.h>

namespace engine {
class Scene;
}

namespace engine::render {

bool overlayOpen(SDL_Window* window, void* glContext);
void overlayClose();
// Every window event goes here as well as to input.
void overlayProcessEvent(const SDL_Event& event);
// One overlay frame over what is drawn: the canvas drawer's.
void overlayDraw(Scene& scene, int width, int height);

}  // namespace engine::render
