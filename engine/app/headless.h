#pragma once
#include "engine/app/app.h"
#include "engine/app/options.h"

namespace engine {

// Frames run headless when the command line names no count.
inline constexpr int64_t kDefaultHeadlessFrames = 300;

// Steps the app at the fixed frame length with no window and prints frames per second at the end.
int runHeadless(App& app, const Options& options);

}  // namespace engine
