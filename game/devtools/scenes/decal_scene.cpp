// The decal picker's scene: a list of five decal images of growing size scrolled with the mouse
// wheel, the mouse buttons' three indicators and a button back to the game.
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "game/devtools/scenes/demo_builders.h"
#include "game/devtools/scenes/demo_stage.h"
#include "game/scene/canvas_authoring.h"
#include "game/world/decal_picker.h"
#include "game/world/scene_exits.h"

namespace devtools::scenes {

namespace {

constexpr int kDecals = 5;
constexpr float kEntryHeight = 60;

}  // namespace

void buildDecalScene(engine::Scene& scene) {
  floor(scene, 5);
  sun(scene);
  camera(scene, "Camera", Vec3(0, 3, -5), Vec3(0));
  SceneObject* root = canvas(scene);
  // The list's top starts half its height above the screen's middle, so the wheel walks the reading
  // line from its last entry to its first.
  SceneObject* list = scene.create("Container", root).get();
  list->addComponent<engine::ui::UiRect>()->place({0.5f, 0.5f}, {0, kDecals * kEntryHeight / 2},
                                                  {200, kDecals * kEntryHeight});
  for (int i = 0; i < kDecals; ++i) {
    SceneObject* entry = scene.create("Decal" + std::to_string(i), list).get();
    entry->addComponent<engine::ui::UiRect>()->place({0.5f, 1}, {0, -kEntryHeight * (static_cast<float>(i) + 0.5f)},
                                                     {180, kEntryHeight - 4});
    auto* image = entry->addComponent<engine::ui::Image>();
    image->sprite = "decal" + std::to_string(i);
    image->color = Vec4(0.9f - 0.15f * static_cast<float>(i), 0.2f, 0.15f * static_cast<float>(i), 1);
    entry->addComponent<DecalProperties>()->size = 0.5f + 0.5f * static_cast<float>(i);
  }
  auto* picker = root->addComponent<UIScaller>();
  picker->Container = list;
  picker->LeftClick = ::scene::canvas::panel(scene, "LeftClick", root, {20, 640, 40, 40}, ::scene::canvas::kPad);
  picker->RightClick = ::scene::canvas::panel(scene, "RightClick", root, {120, 640, 40, 40}, ::scene::canvas::kPad);
  picker->ScrollClick = ::scene::canvas::panel(scene, "ScrollClick", root, {70, 640, 40, 40}, ::scene::canvas::kPad);

  engine::Ref<ReturnHome> back = root->addComponent<ReturnHome>();
  canvasButton(scene, "Back", "Back to the game", 10, 10, [back] {
    if (back) back->LoadScence();
  });
}

}  // namespace devtools::scenes
