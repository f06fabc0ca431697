#include "game/ui/desktop_escape.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"

namespace {
// First shown wins: the settings menu lies over the play screen.
constexpr const char* kBackButtons[] = {"/Canvas/SetupMenu/Button18", "/Canvas/Game/Button2"};
}  // namespace

void DesktopEscape::onFrame() {
  if (!engine::Input::pressed(engine::Input::kDesktopEscape)) return;
  for (const char* path : kBackButtons)
    if (auto shown = engine::find(path))
      if (auto* button = shown->getComponent<engine::ui::Button>()) {
        button->click();
        return;
      }
}
