#include "game/scene/canvas.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/sprites.h"
#include "game/scene/canvas_authoring.h"

namespace scene {

void registerCanvasTemplates() {
  // One row of the mission list: its text fills the row; the director places it.
  engine::Templates::add("Node", [](engine::Scene& scene) {
    engine::Ref<engine::SceneObject> row = scene.create("Node");
    auto* rect = row->addComponent<engine::ui::UiRect>();
    rect->place({0, 1}, {0, 0}, {940, 40});
    rect->pivot = {0, 1};
    canvas::label(scene, "Text", row.get(), {8, 6, 924, 32}, "", 15);
    return row;
  });
}

void buildCanvas(engine::Scene& scene) {
  engine::SceneObject* root = scene.create("Canvas").get();
  root->addComponent<engine::ui::Canvas>();
  // The look items' lock icons tell locked from unlocked by their tint.
  engine::ui::defineSprite("LockSprite", engine::Vec4(0.55f, 0.55f, 0.6f, 1));
  engine::ui::defineSprite("UnLockSprite", engine::Vec4(1.0f, 0.85f, 0.3f, 1));
  canvas::buildPlayScreen(scene, root);
  canvas::buildTopMenu(scene, root);
  canvas::buildSetupMenu(scene, root);
  canvas::buildMoveMenu(scene, root);
  canvas::buildDialogs(scene, root);
  canvas::buildOnlineWindows(scene, root);
}

}  // namespace scene
