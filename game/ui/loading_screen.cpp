/*
 * Loads the target scene behind a percentage that follows elapsed time, not the load's real
 * progress. Once MinimumLoadTime has passed, the routine allows the scene to activate and keeps
 * polling each frame until the load reports done.
 */
#include "game/ui/loading_screen.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_catalog.h"
#include "engine/ui/text.h"

void PlayGame::PlayGameScence() { startRoutine(LoadSceneAsync(targetSceneName)); }

void PlayGame::show(const std::string& text) {
  if (progressText) progressText->setText(text);
}

void PlayGame::UpdateProgressText(float progress) {
  show(engine::text::format("Loading: {0:0}%", progress * MaxProgress));
}

engine::Routine PlayGame::LoadSceneAsync(std::string sceneName) {
  if (progressText) {
    if (auto* panel = progressText->object().parent()) panel->setActive(true);
  } else {
    engine::log::warn("loading screen: " + object().name() + " has no progress text; " + sceneName +
                      " loads without a panel");
  }
  show(engine::text::format("加载中: {0:0}%", currentProgress));
  co_await engine::nextFrame();

  const auto load = engine::SceneLoad::begin(sceneName);
  const double start = engine::Time::secondsSinceStart();
  while (true) {
    if (load->isDone()) {
      show("场景切换完成!");
      co_return;
    }
    // The clamp holds p at 1 when loading outlasts MinimumLoadTime.
    const float p =
        std::clamp(static_cast<float>(engine::Time::secondsSinceStart() - start) / MinimumLoadTime, 0.0f, 1.0f);
    // Each frame closes a SmoothSpeed share of the gap: at 0.5, a gap of 40 shrinks to 20. The cap
    // at 1 prevents overshooting the target.
    currentProgress += (p * MaxProgress - currentProgress) * std::min(SmoothSpeed, 1.0f);
    show(engine::text::format("加载中: {0:0}%", currentProgress));
    if (p >= 1) {
      show("加载完成，准备切换场景...");
      load->allowSceneActivation = true;
    }
    co_await engine::nextFrame();
  }
}
