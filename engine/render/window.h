#pragma once
// The program's one window and its OpenGL 3.3 core context. SDL's offscreen driver
// (SDL_VIDEODRIVER=offscreen) gives a context with no display server.
#include <cstdint>
#include <string>

namespace engine::render {

struct WindowSettings {
  int width = 1280;
  int height = 720;
  std::string title = "Wyrdhaven";
  bool vsync = true;  // ignored offscreen, where nobody watches
};

class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opens the window, the GL context and the overlay; on failure logs why and returns false.
  bool open(const WindowSettings& settings = {});
  void close();
  bool isOpen() const { return window_ != nullptr; }

  // Size of the drawable area in pixels.
  int width() const;
  int height() const;
  void swap();

  // The open window, or null: the renderer draws into it.
  static Window* current();
  // Bumped whenever a context is made, so GPU handles of an older context are known to be stale.
  static uint64_t contextGeneration();
  void* sdlWindow() const { return window_; }

 private:
  void* window_ = nullptr;   // SDL_Window
  void* context_ = nullptr;  // SDL_GLContext
  bool ownsVideo_ = false;
};

// True when SDL can make a window here: a display, or the offscreen driver chosen.
bool displayAvailable();

}  // namespace engine::render
