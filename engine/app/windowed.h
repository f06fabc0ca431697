#pragma once
#include "engine/app/app.h"
#include "engine/app/options.h"
#include "engine/app/run_hooks.h"

namespace engine {

// The longest frame the game is told about: a stall (a drag of the window, a breakpoint) must not
// become a leap of the world.
inline constexpr int64_t kMaxWindowedFrameMicros = 200000;

// Opens the window and runs frames of measured length (or of the --dt length when given) until the
// window is closed or --frames are done or the hook ends the run; writes --screenshot at the end.
// Without a window it logs why and runs headless.
int runWindowed(App& app, const Options& options, const RunHooks& hooks = {});

}  // namespace engine
