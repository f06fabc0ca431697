// The play screen: its ten buttons, the status texts, the phone and scope frames, the on-screen pad
// and sticks; beside it the frame-rate label and the loading screen.
#include <utility>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/scene/canvas.h"
#include "game/scene/canvas_authoring.h"

namespace scene::canvas {

namespace {

void stick(engine::Scene& scene, SceneObject* game, std::string name, float x) {
  SceneObject* s = panel(scene, std::move(name), game, {x, 470, 220, 220}, Vec4(0, 0, 0, 0));
  panel(scene, "Base", s, {0, 0, 220, 220}, kPad);
  panel(scene, "TouchCursor", s, {70, 70, 80, 80}, Vec4(1, 1, 1, 0.6f));
}

// A frame over the whole play view, shown only while its tool is in use.
void frame(engine::Scene& scene, SceneObject* game, std::string name, Vec4 colour) {
  panel(scene, std::move(name), game, {0, 0, 1280, 720}, colour)->getComponent<engine::ui::Image>()->setEnabled(false);
}

// Labels over the moving world (the road, a red wall, the night) stay legible on any of it: light
// letters with a dark outline, on a dark panel fitted to their lines.
constexpr Vec4 kOverWorldText{0.97f, 0.97f, 0.95f, 1};
constexpr Vec4 kOverWorldOutline{0, 0, 0, 0.85f};
constexpr Vec4 kOverWorldPanel{0.05f, 0.06f, 0.1f, 0.55f};

engine::ui::Text* overWorld(engine::ui::Text* t, bool panel) {
  t->color = kOverWorldText;
  t->outlineColor = kOverWorldOutline;
  t->outlineWidth = 1.5f;
  if (panel) {
    t->backingColor = kOverWorldPanel;
    t->backingPadding = 6;
  }
  return t;
}

}  // namespace

void buildPlayScreen(engine::Scene& scene, SceneObject* root) {
  SceneObject* game = window(scene, "Game", root);
  frame(scene, game, "SmartPhone", Vec4(0.1f, 0.1f, 0.1f, 0.35f));
  frame(scene, game, "Scope", Vec4(0, 0, 0, 0.5f));
  // The window panel: the backing of the menus the player opens in play (the phone menu, the talk
  // request, the poses, the item window), whose choices are the prompt lines below; hidden otherwise.
  panel(scene, "Panel", game, {690, 244, 580, 176}, kOverWorldPanel)->getComponent<engine::ui::Image>()->raycastTarget =
      false;
  // The status lines stay clear of the world's name tags and balloons.
  overWorld(label(scene, "StatusText", game, {20, 16, 560, 64}, ""), true)->keepsWorldTextsClear = true;
  overWorld(label(scene, "Text", game, {340, 140, 600, 60}, "", kReadable, engine::ui::HAlign::Center), true);
  overWorld(label(scene, "Message", game, {340, 600, 600, 60}, "", kReadable, engine::ui::HAlign::Center), true);
  overWorld(label(scene, "Timer", game, {460, 10, 360, 30}, "", kReadable, engine::ui::HAlign::Center), true);
  // The player's prompt lines (what the pad buttons do here) and the status panel's second text.
  for (auto [name, y] : {std::pair{"ActionText", 250.0f},
                         {"ActionText (1)", 292.0f},
                         {"ActionText (2)", 334.0f},
                         {"ActionStatic", 376.0f}})
    overWorld(label(scene, name, game, {700, y, 560, 36}, "", kReadable, engine::ui::HAlign::Right), true);
  overWorld(label(scene, "StatusText2", game, {20, 130, 560, 64}, ""), true)->keepsWorldTextsClear = true;
  // Aiming marks at the centre of the view, shown only while a weapon is aimed.
  for (const char* mark : {"crosshair", "crosshair2"})
    panel(scene, mark, game, {628, 348, 24, 24}, Vec4(1, 0.2f, 0.2f, 0.8f))
        ->getComponent<engine::ui::Image>()
        ->setEnabled(false);
  buttonGrid(scene, game,
             {{1, "设置"},
              {2, "主菜单"},
              {4, "任务"},
              {7, "手机"},
              {10, "移动"},
              {6, "帮助"},
              {8, "聊天"},
              {9, "幽灵"},
              {5, "滑雪"}},
             {850, 10, 80, 40}, 5, {86, 46});
  SceneObject* pad = panel(scene, "Joypad", game, {960, 420, 300, 280}, Vec4(0, 0, 0, 0));
  const struct {
    const char* name;
    Cell at;
  } pads[] = {{"PadA", {110, 190, 80, 80}}, {"PadB", {200, 110, 80, 80}}, {"PadX", {20, 110, 80, 80}},
              {"PadY", {110, 30, 80, 80}},  {"PadL", {0, 0, 90, 40}},     {"PadR", {210, 0, 90, 40}}};
  for (const auto& p : pads) {
    SceneObject* o = panel(scene, p.name, pad, p.at, kPad);
    overWorld(label(scene, "Text", o, {0, 0, p.at.w, p.at.h}, std::string_view(p.name).substr(3), kReadableLatin,
                    engine::ui::HAlign::Center),
              false)
        ->vAlign = engine::ui::VAlign::Middle;
  }
  stick(scene, game, "JoystickL", 30);
  stick(scene, game, "JoystickR", 700);

  // Under the play screen's two rows of buttons, clear of their captions.
  overWorld(label(scene, "FPS", root, {1060, 104, 200, 44}, "", kReadableLatin, engine::ui::HAlign::Right), true);
  SceneObject* loading = window(scene, "LOADING", root);
  panel(scene, "Panel", loading, {0, 0, 1280, 720}, Vec4(0.1f, 0.1f, 0.15f, 1));
  label(scene, "Text", loading, {440, 330, 400, 60}, "LOADING", 32, engine::ui::HAlign::Center)->color =
      Vec4(1, 1, 1, 1);
}

}  // namespace scene::canvas
