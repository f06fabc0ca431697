// The menu button's scene: the button loads the loading screen's scene, escape held quits, and the
// mouse pointer is hidden. The game's own scene needs the pointer for its windows, so these live here.
#include "engine/ui/button.h"
#include "game/devtools/scenes/demo_builders.h"
#include "game/devtools/scenes/demo_stage.h"
#include "game/ui/display_behaviours.h"

namespace devtools::scenes {

void buildMenuButtonScene(engine::Scene& scene) {
  floor(scene, 6);
  sun(scene);
  camera(scene, "Main Camera", Vec3(0, 3, -6), Vec3(0, 0, 0));
  auto* menu = scene.create("Menu")->addComponent<MenuButton>();
  menu->SceneName = "loading";
  scene.create("MouseLock")->addComponent<MouseLock>();
  engine::Ref<MenuButton> target = menu;
  canvasButton(scene, "Start", "Start", 560, 340, [target] {
    if (target) target->ButtonClick();
  });
}

}  // namespace devtools::scenes
