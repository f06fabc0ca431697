#pragma once
// Entering a new game from the top menu the way a player does: the start button, then the confirm
// window when it shows (until play was entered once in the run). Header-only, so the benchmarks, which
// build without the test support library, enter play the same way.
#include <cstdint>

#include "engine/app/app.h"
#include "engine/scene/scene.h"
#include "engine/ui/scripted.h"
#include "game/director/main.h"

namespace test {

inline Main* director() {
  const auto holder = engine::find("/Main");
  return holder ? holder->getComponent<Main>() : nullptr;
}

// Steps frames until the director has loaded, starts a new game and steps until the population is
// complete. False when any of it did not happen within `maxFrames` frames each.
inline bool playNewGame(engine::App& app, int64_t frameMicros, int maxFrames = 600) {
  Main* main = director();
  for (int i = 0; main && i < maxFrames && !main->loadComplete; ++i) app.frame(frameMicros);
  if (!main || !main->loadComplete || !engine::ui::click("/Canvas/TopMenu/Button1")) return false;
  if (engine::find("/Canvas/Kakunin") && !engine::ui::click("/Canvas/Kakunin/Button1")) return false;
  for (int i = 0; i < maxFrames && !main->loadComplete3; ++i) app.frame(frameMicros);
  return main->loadComplete3;
}

}  // namespace test
