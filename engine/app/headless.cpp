#include "engine/app/headless.h"

#include <chrono>
#include <cstdio>

namespace engine {

int runHeadless(App& app, const Options& options) {
  const int64_t frames = options.frames >= 0 ? options.frames : kDefaultHeadlessFrames;
  const auto start = std::chrono::steady_clock::now();
  for (int64_t i = 0; i < frames; ++i) app.frame(options.frameMicros);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double fps = seconds > 0 ? static_cast<double>(frames) / seconds : 0.0;
  std::printf("%lld frames in %.3f s: %.1f frames per second\n", static_cast<long long>(frames), seconds, fps);
  return 0;
}

}  // namespace engine
