// The loading screen's scene: a button that switches to the school behind the loading panel.
#include "engine/ui/text.h"
#include "game/devtools/scenes/demo_builders.h"
#include "game/devtools/scenes/demo_stage.h"
#include "game/scene/canvas_authoring.h"
#include "game/scene/world.h"
#include "game/ui/loading_screen.h"

namespace devtools::scenes {

// The camera faces the origin from above and behind; the panel and button are laid over that view
// on the canvas.
void buildLoadingScene(engine::Scene& scene) {
  floor(scene, 6);
  sun(scene);
  camera(scene, "Main Camera", Vec3(0, 3, -6), Vec3(0, 0, 0));
  SceneObject* panel = ::scene::canvas::panel(scene, "LoadingPanel", canvas(scene), {340, 260, 600, 200});
  engine::ui::Text* progress =
      ::scene::canvas::label(scene, "ProgressText", panel, {20, 70, 560, 60}, "", 32, engine::ui::HAlign::Center);
  // Hides the label along with its parent panel, so the scene opens with just the button showing.
  panel->setActive(false);

  auto* loader = scene.create("Loader")->addComponent<PlayGame>();
  loader->targetSceneName = kWorldScene;
  loader->progressText = progress;
  // The click handler keeps a Ref and tests it, so a click after the loader is gone does nothing.
  engine::Ref<PlayGame> target = loader;
  canvasButton(scene, "Load", "Load the school", 560, 500, [target] {
    if (target) target->PlayGameScence();
  });
}

}  // namespace devtools::scenes
