/*
 * Records each resolution request of positive size, then applies it to the current SDL window if
 * there is one.
 */
#include "engine/render/screen_resolution.h"

#include <SDL.h>

#include <string>

#include "engine/core/log.h"
#include "engine/render/window.h"

namespace engine::render {
namespace {
std::optional<ResolutionRequest> lastRequest;
}  // namespace

bool setResolution(int width, int height, bool fullScreen) {
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  if (width <= 0 || height <= 0) {
    log::warn("screen: a resolution of " + size + " is refused");
    return false;
  }
  // Stored before the window check, so a run without a window can still read it; a refused size
  // leaves the earlier request in place.
  lastRequest = ResolutionRequest{width, height, fullScreen};
  Window* window = Window::current();
  if (!window) {
    log::info("screen: no window, so the resolution change to " + size + " is skipped");
    return false;
  }
  auto* sdl = static_cast<SDL_Window*>(window->sdlWindow());
  // Full screen is left before the resize, so that the size lands on a window; a refusal is logged
  // and the resize still tried.
  if (!fullScreen && SDL_SetWindowFullscreen(sdl, 0) != 0)
    log::warn(std::string("screen: leaving full screen refused: ") + SDL_GetError());
  SDL_SetWindowSize(sdl, width, height);
  // Asked of the window, since `fullScreen` never turns the mode on here; the bit is set for
  // desktop full screen too.
  const bool onWholeDisplay = (SDL_GetWindowFlags(sdl) & SDL_WINDOW_FULLSCREEN) != 0;
  log::info("screen: resolution " + size + (onWholeDisplay ? ", full screen" : ", in a window"));
  return true;
}

std::optional<ResolutionRequest> lastResolutionRequest() { return lastRequest; }

void forgetResolutionRequest() { lastRequest.reset(); }

}  // namespace engine::render
