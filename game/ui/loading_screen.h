#pragma once
// PlayGame: switches to another scene behind a loading panel. The new scene loads in the background
// but is not shown before MinimumLoadTime has passed, and the percentage counts that time.
#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine::ui {
class Text;
}

class PlayGame : public engine::Behaviour {
 public:
  static constexpr float MinimumLoadTime = 3.0f;
  static constexpr float SmoothSpeed = 10.0f;
  static constexpr float MaxProgress = 100.0f;

  std::string targetSceneName;
  engine::Ref<engine::ui::Text> progressText;  // its parent is the loading panel
  float currentProgress = 0;

  // For a button's click.
  void PlayGameScence();
  engine::Routine LoadSceneAsync(std::string sceneName);
  // progress from 0 to 1.
  void UpdateProgressText(float progress);

 private:
  void show(const std::string& text);
};
