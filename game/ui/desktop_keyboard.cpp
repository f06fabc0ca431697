/*
 * Each frame it refreshes the shared typing flag from the canvas's focus, then turns an Escape
 * press into a click on a back button.
 */
#include "game/ui/desktop_keyboard.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_service.h"

namespace {
// First shown wins: the settings menu lies over the play screen.
constexpr const char* kBackButtons[] = {"/Canvas/SetupMenu/Button18", "/Canvas/Game/Button2"};

void pressBackButton() {
  for (const char* path : kBackButtons)
    if (auto shown = engine::find(path))
      if (auto* button = shown->getComponent<engine::ui::Button>()) {
        button->click();
        // Stops after one click, so a single press cannot also reach the play screen's button
        // under the settings menu.
        return;
      }
}
}  // namespace

void DesktopKeyboard::onFrame() {
  engine::Input::typing = engine::Scene::current().service<engine::ui::CanvasService>().focused() != nullptr;
  if (engine::Input::pressed(engine::Input::kDesktopEscape)) pressBackButton();
}
