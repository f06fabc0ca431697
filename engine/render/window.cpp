/*
 * Opens the window, its GL context and the overlay, and takes them down again. Two globals link it
 * to the rest of the renderer: the open window, and a generation number that opening and closing
 * both raise, which holders of GL names compare with their own to see whether those names still
 * count. Closing also cleans up when opening fails halfway.
 */
#include "engine/render/window.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/gl.h"
#include "engine/render/overlay_host.h"

namespace engine::render {
namespace {
Window* g_current = nullptr;
uint64_t g_generation = 0;

// Reads the environment alone, so it can answer before SDL's video is started.
bool offscreenDriver() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver && std::strcmp(driver, "offscreen") == 0;
}
}  // namespace

bool displayAvailable() { return offscreenDriver() || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

Window* Window::current() { return g_current; }
uint64_t Window::contextGeneration() { return g_generation; }

Window::~Window() { close(); }

bool Window::open(const WindowSettings& settings) {
  // Opening again succeeds but ignores the new settings.
  if (isOpen()) return true;
  if (g_current) {
    log::error("render: a window is already open; only one is supported");
    return false;
  }
  // Video that was already running belongs to someone else, so closing must not stop it;
  // ownsVideo_ remembers which case this was.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      log::error(std::string("render: no video: ") + SDL_GetError());
      return false;
    }
    ownsVideo_ = true;
  }
  // SDL applies these when it creates the window and context, so they have to be set first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  SDL_Window* window =
      SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                       settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    log::error(std::string("render: cannot open a window: ") + SDL_GetError());
    // With no context yet, this skips the overlay and renderer and just gives back the video
    // subsystem if it was started here.
    close();
    return false;
  }
  window_ = window;
  context_ = SDL_GL_CreateContext(window);
  if (!context_) {
    log::error(std::string("render: no OpenGL 3.3 core context: ") + SDL_GetError());
    close();
    return false;
  }
  SDL_GL_MakeCurrent(window, context_);
  SDL_GL_SetSwapInterval(settings.vsync && !offscreenDriver() ? 1 : 0);
  ++g_generation;
  g_current = this;
  log::info(std::string("render: ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", OpenGL " +
            reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  // The window still counts as open without an overlay.
  if (!overlayOpen(window, context_)) log::warn("render: the overlay could not start; no canvas or world texts");
  return true;
}

void Window::close() {
  if (context_) {
    // Both calls come before the context is deleted, since GL objects cannot be freed without it.
    overlayClose();
    FrameRenderer::releaseForContext();
  }
  // Another Window may be the open one, and destroying this object must not clear that pointer.
  if (g_current == this) g_current = nullptr;
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
  context_ = nullptr;
  window_ = nullptr;
  // A new context next time: every GPU handle made so far is gone with this one.
  ++g_generation;
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  ownsVideo_ = false;
}

// Asked of SDL on each call, so a resize shows at once. On a high-density display it can exceed
// the size in the settings; with no window it is 0.
int Window::width() const {
  int w = 0, h = 0;
  if (window_) SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
  return w;
}

int Window::height() const {
  int w = 0, h = 0;
  if (window_) SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
  return h;
}

void Window::swap() {
  if (window_) SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
}

}  // namespace engine::render
