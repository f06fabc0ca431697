#include "engine/app/headless.h"

#include <chrono>
#include <cstdio>

namespace engine {

int runHeadless(App& app, const Options& options, const RunHooks& hooks) {
  // A hook that decides the end may run as long as it likes; --frames still caps it.
  const int64_t frames = options.frames >= 0 ? options.frames : hooks.afterFrame ? -1 : kDefaultHeadlessFrames;
  const auto start = std::chrono::steady_clock::now();
  int64_t done = 0;
  while (frames < 0 || done < frames) {
    app.frame(options.frameMicros);
    ++done;
    if (hooks.afterFrame && !hooks.afterFrame()) break;
    if (App::quitRequested()) break;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double fps = seconds > 0 ? static_cast<double>(done) / seconds : 0.0;
  std::printf("%lld frames in %.3f s: %.1f frames per second\n", static_cast<long long>(done), seconds, fps);
  std::printf("%s\n", app.phaseTimes().describe(done).c_str());
  if (hooks.atEnd) hooks.atEnd();
  std::fflush(stdout);
  return 0;
}

}  // namespace engine
