#include "engine/render/screen_resolution.h"

#include <SDL.h>

#include <string>

#include "engine/core/log.h"
#include "engine/render/window.h"

namespace engine::render {

bool setResolution(int width, int height, bool fullScreen) {
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  if (width <= 0 || height <= 0) {
    log::warn("screen: a resolution of " + size + " is refused");
    return false;
  }
  Window* window = Window::current();
  if (!window) {
    log::info("screen: no window, so the resolution change to " + size + " is skipped");
    return false;
  }
  auto* sdl = static_cast<SDL_Window*>(window->sdlWindow());
  SDL_SetWindowSize(sdl, width, height);
  if (SDL_SetWindowFullscreen(sdl, fullScreen ? SDL_WINDOW_FULLSCREEN : 0) != 0)
    log::warn(std::string("screen: full screen refused: ") + SDL_GetError());
  log::info("screen: resolution " + size + (fullScreen ? ", full screen" : ""));
  return true;
}

}  // namespace engine::render
