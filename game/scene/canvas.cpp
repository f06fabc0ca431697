#include "game/scene/canvas.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/sprites.h"
#include "engine/ui/text.h"
#include "game/scene/canvas_authoring.h"
#include "game/ui/desktop_keyboard.h"

namespace scene {

namespace {

// A list row as wide as the list it is put in, its top-left corner at the list's; the game stacks
// the rows downwards.
engine::Ref<engine::SceneObject> row(engine::Scene& scene, const char* name, float height) {
  engine::Ref<engine::SceneObject> r = scene.create(name);
  auto* rect = r->addComponent<engine::ui::UiRect>();
  rect->anchorMin = {0, 1};
  rect->anchorMax = {1, 1};
  rect->pivot = {0, 1};
  rect->anchoredPosition = {0, 0};
  rect->sizeDelta = {0, height};
  return r;
}

engine::ui::Text* rowText(engine::Scene& scene, engine::SceneObject* r, float bottom) {
  engine::SceneObject* t = scene.create("Text", r).get();
  t->addComponent<engine::ui::UiRect>()->stretch(8, bottom, 8, 4);
  auto* text = t->addComponent<engine::ui::Text>("");
  text->fontSize = canvas::kReadable;
  return text;
}

}  // namespace

void registerCanvasTemplates() {
  // A line of text: a mission of the mission list, a phone timeline entry.
  engine::Templates::add("Node", [](engine::Scene& scene) {
    auto r = row(scene, "Node", 40);
    rowText(scene, r.get(), 4);
    return r;
  });
  // A line of text over three buttons, for a person of the phone's lists; the phone writes the
  // captions of the buttons it binds.
  engine::Templates::add("Node2", [](engine::Scene& scene) {
    auto r = row(scene, "Node2", 72);
    rowText(scene, r.get(), 40);
    for (int i = 0; i < 3; ++i)
      canvas::button(scene, i == 0 ? "Button" : "Button (" + std::to_string(i) + ")", r.get(),
                     {8 + i * 92.0f, 36, 84, 32}, "");
    return r;
  });
}

void buildCanvas(engine::Scene& scene) {
  engine::SceneObject* root = scene.create("Canvas").get();
  root->addComponent<engine::ui::Canvas>();
  root->addComponent<DesktopKeyboard>();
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
