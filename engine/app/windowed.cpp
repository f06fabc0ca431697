#include "engine/app/windowed.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/app/headless.h"
#include "engine/core/log.h"
#include "engine/input/sdl_source.h"
#include "engine/render/overlay_host.h"
#include "engine/render/render_world.h"
#include "engine/render/screen_capture.h"
#include "engine/render/window.h"

namespace engine {
namespace {
// Everything SDL has for us this frame goes to input and the overlay; only a close request ends the run.
// Escape is the game's back key, not a way out.
void pumpEvents(const render::Window& window, bool& quit) {
  Input::beginFrame();
  Input::setScreenSize(Vec2(static_cast<float>(window.width()), static_cast<float>(window.height())));
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) quit = true;
    render::overlayProcessEvent(event);
    Input::handleSdlEvent(event);
  }
  SDL_ShowCursor(Input::cursorVisible ? SDL_ENABLE : SDL_DISABLE);
}
}  // namespace

int runWindowed(App& app, const Options& options, const RunHooks& hooks) {
  render::Window window;
  if (!window.open()) {
    log::warn("no window could be opened: running headless");
    return runHeadless(app, options, hooks);
  }
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) log::warn(std::string("no game controllers: ") + SDL_GetError());

  bool quit = false;
  app.setInputPoll([&] { pumpEvents(window, quit); });
  app.setRendering(true);

  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  auto last = start;
  int64_t frames = 0;
  while (!quit && !App::quitRequested() && (options.frames < 0 || frames < options.frames)) {
    const auto now = Clock::now();
    // The first frame has no measured length; it takes the fixed one, as every frame does under --dt
    // (so a picture of a later hour takes as many frames as a headless run, however slow the drawing).
    const int64_t length =
        frames == 0 || options.fixedFrame
            ? options.frameMicros
            : std::clamp<int64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now - last).count(), 1,
                                  kMaxWindowedFrameMicros);
    last = now;
    // A reload drops the scene's services; the render service must be there to show the frame.
    app.scene().service<render::RenderWorld>();
    app.frame(length);
    ++frames;
    if (hooks.afterFrame && !hooks.afterFrame()) break;
  }

  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("%lld frames in %.3f s: %.1f frames per second\n", static_cast<long long>(frames), seconds,
              seconds > 0 ? static_cast<double>(frames) / seconds : 0.0);
  std::printf("%s\n", app.phaseTimes().describe(frames).c_str());
  if (hooks.atEnd) hooks.atEnd();
  int rc = 0;
  if (!options.screenshot.empty() && !render::captureScreen(options.screenshot)) rc = 1;
  app.setInputPoll({});
  app.setRendering(false);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  return rc;
}

}  // namespace engine
