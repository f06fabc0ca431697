// The top menu: the look editor on the left, the start buttons on the right, the look items below.
#include "engine/ui/image.h"
#include "game/scene/canvas.h"
#include "game/scene/canvas_authoring.h"
#include "game/ui/look_items.h"

namespace scene::canvas {

namespace {

void lookItemList(engine::Scene& scene, SceneObject* menu) {
  constexpr int kColumns = 3;
  constexpr Vec2 kCell{198, 46};
  constexpr int kRowsInView = 3;  // the view holds whole rows, so none shows cut off
  const auto& items = lookItems();
  const float rows = static_cast<float>((items.size() + kColumns - 1) / kColumns);
  SceneObject* content =
      scrollList(scene, menu, {340, 552, 600, kRowsInView * kCell.y + 4}, rows * kCell.y + 4);
  for (size_t i = 0; i < items.size(); ++i) {
    const float x = 4 + static_cast<float>(i % kColumns) * kCell.x, y = 4 + static_cast<float>(i / kColumns) * kCell.y;
    SceneObject* entry = panel(scene, items[i].name, content, {x, y, kCell.x - 4, kCell.y - 4}, Vec4(0, 0, 0, 0));
    button(scene, "Button", entry, {0, 0, kCell.x - 4, kCell.y - 4}, items[i].name);
    SceneObject* lock = panel(scene, "Lock", entry, {kCell.x - 18, 2, 12, 12}, Vec4(1, 1, 1, 1));
    lock->getComponent<engine::ui::Image>()->raycastTarget = false;
  }
}

}  // namespace

void buildTopMenu(engine::Scene& scene, SceneObject* root) {
  SceneObject* menu = window(scene, "TopMenu", root);
  label(scene, "Title", menu, {340, 20, 600, 50}, "Wyrdhaven", 34, engine::ui::HAlign::Center);
  panel(scene, "LookPanel", menu, {20, 80, 320, 460});
  // The captions of the look editor are the game's (fixed and live captions).
  buttonGrid(scene, menu,
             {{4, ""},
              {15, ""},
              {6, ""},
              {7, ""},
              {5, ""},
              {8, ""},
              {9, ""},
              {19, ""},
              {18, ""},
              {24, ""},
              {13, "<< 旋转"},
              {14, "旋转 >>"},
              {23, "自定义发色"}},
             {30, 90, 145, 52}, 2, {155, 62});
  panel(scene, "StartPanel", menu, {960, 80, 300, 460});
  buttonGrid(scene, menu, {{1, "新游戏"}, {2, "读取存档1"}, {16, "读取存档2"}, {12, ""}}, {975, 90, 270, 56}, 1,
             {0, 64}, kStart);
  buttonGrid(scene, menu, {{20, ""}, {21, ""}, {22, ""}, {10, "商店"}, {11, "社区"}, {17, "视频频道"}},
             {975, 350, 130, 52}, 2, {140, 62});
  lookItemList(scene, menu);
}

}  // namespace scene::canvas
