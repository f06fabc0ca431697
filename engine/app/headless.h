#pragma once
#include "engine/app/app.h"
#include "engine/app/options.h"
#include "engine/app/run_hooks.h"

namespace engine {

// Frames run headless when the command line names no count and no hook decides when to stop.
inline constexpr int64_t kDefaultHeadlessFrames = 300;

// Steps the app at the fixed frame length with no window until --frames are done or the hook ends the
// run, then prints frames per second and where the time of a frame went.
int runHeadless(App& app, const Options& options, const RunHooks& hooks = {});

}  // namespace engine
