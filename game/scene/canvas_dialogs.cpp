// The confirm window, missions, phone, lottery, talk window and hair-colour editor.
#include "engine/ui/input_field.h"
#include "game/scene/canvas.h"
#include "game/scene/canvas_authoring.h"
#include "game/ui/online_service.h"

namespace scene::canvas {

using engine::ui::HAlign;

namespace {

void confirm(engine::Scene& scene, SceneObject* root) {
  SceneObject* w = window(scene, "Kakunin", root);
  panel(scene, "Panel", w, {390, 200, 500, 300});
  label(scene, "Text", w, {410, 220, 460, 160}, "", 20, HAlign::Center);
  buttonGrid(scene, w, {{1, "是"}, {2, "否"}}, {420, 410, 200, 60}, 2, {240, 0}, kStart);
}

void missions(engine::Scene& scene, SceneObject* root) {
  SceneObject* w = window(scene, "Mission", root);
  panel(scene, "Panel", w, {140, 40, 1000, 640});
  label(scene, "Text", w, {160, 50, 800, 50}, "");
  scrollList(scene, w, {160, 110, 960, 490}, 490);
  button(scene, "Button1", w, {1000, 615, 120, 50}, "关闭");
}

void phone(engine::Scene& scene, SceneObject* root) {
  SceneObject* w = window(scene, "SmartPhone", root);
  panel(scene, "Panel", w, {440, 30, 400, 660}, Vec4(0.15f, 0.15f, 0.2f, 0.95f));
  scrollList(scene, w, {460, 50, 360, 540}, 540);
  buttonGrid(scene, w, {{1, "关闭"}, {2, "联系人"}, {3, "时间线"}, {4, "相机"}}, {460, 610, 84, 56}, 4, {92, 0});
}

void lottery(engine::Scene& scene, SceneObject* root) {
  SceneObject* w = window(scene, "Kuji", root);
  panel(scene, "Panel", w, {340, 120, 600, 480});
  label(scene, "Text", w, {360, 140, 560, 80}, "", kReadable, HAlign::Center);
  label(scene, "Text (1)", w, {360, 300, 560, 60}, "", 36, HAlign::Center);
  // One raise and one lower button per digit, thousands to units.
  for (int d = 0; d < 4; ++d) {
    const float x = 420 + d * 120.0f;
    button(scene, "Button (" + std::to_string(d + 1) + ")", w, {x, 240, 80, 50}, "+");
    button(scene, "Button (" + std::to_string(d + 5) + ")", w, {x, 370, 80, 50}, "-");
  }
  button(scene, "Button2", w, {420, 500, 200, 60}, "购买", kStart);
  button(scene, "Button3", w, {660, 500, 200, 60}, "关闭");
}

void talk(engine::Scene& scene, SceneObject* root) {
  SceneObject* w = window(scene, "Talk", root);
  // Tall enough for the partner's whole information (fourteen lines) above one row of buttons, and
  // below the play screen's status lines.
  panel(scene, "Panel", w, {140, 200, 1000, 515});
  label(scene, "Text", w, {160, 204, 960, 34}, "正在对话");
  label(scene, "Text2", w, {160, 240, 480, 396}, "");
  label(scene, "Text3", w, {660, 240, 460, 396}, "");
  buttonGrid(scene, w,
             {{1, "夸奖"},
              {2, "贬低"},
              {3, "送东西"},
              {4, "亲吻"},
              {5, "社团"},
              {6, "交换SNS"},
              {7, "告白"},
              {12, "拥抱"},
              {9, "石头"},
              {11, "剪刀"},
              {10, "布"},
              {8, "再见"}},
             {142, 644, 81, 62}, 12, {83, 0});
  // One line each: the longest caption reaches a few units past its narrow button's padding.
  for (int n = 1; n <= 12; ++n)
    if (SceneObject* b = w->child("Button" + std::to_string(n)))
      if (auto* caption = b->getComponentInChildren<engine::ui::Text>()) caption->wrap = false;
}

void hairColour(engine::Scene& scene, SceneObject* root) {
  SceneObject* w = window(scene, "HairColor", root);
  panel(scene, "Panel", w, {340, 80, 600, 560});
  // Rows of (value, lower, raise): the main colour, then the shade colour.
  const struct {
    const char* text;
    int minus;
  } rows[] = {{"Text", 1}, {"Text2", 3}, {"Text3", 5}, {"Text5", 9}, {"Text6", 11}, {"Text7", 13}};
  for (int i = 0; i < 6; ++i) {
    const float y = 100 + i * 70.0f + (i >= 3 ? 20 : 0);
    label(scene, rows[i].text, w, {370, y + 10, 260, 40}, "")->richText = true;
    button(scene, "Button" + std::to_string(rows[i].minus), w, {650, y, 110, 50}, "-");
    button(scene, "Button" + std::to_string(rows[i].minus + 1), w, {780, y, 110, 50}, "+");
  }
  buttonGrid(scene, w, {{7, "保存"}, {8, "返回"}, {15, "重置"}}, {370, 570, 170, 50}, 3, {185, 0}, kStart);
}

}  // namespace

void buildDialogs(engine::Scene& scene, SceneObject* root) {
  confirm(scene, root);
  missions(scene, root);
  phone(scene, root);
  lottery(scene, root);
  talk(scene, root);
  hairColour(scene, root);
}

namespace {
// An online name is sent cut to its first 32 characters; the field takes no more.
void nameField(SceneObject* field) { field->getComponent<engine::ui::InputField>()->characterLimit = online::kNameCap; }
}  // namespace

void buildOnlineWindows(engine::Scene& scene, SceneObject* root) {
  // Both open below the play screen's status lines, which stay in view.
  SceneObject* chat = window(scene, "Chat", root);
  panel(scene, "Panel", chat, {20, 210, 520, 460});
  nameField(field(scene, "NameField", chat, {40, 225, 200, 36}, "名字"));
  label(scene, "Text", chat, {40, 270, 480, 290}, "");
  field(scene, "TextField", chat, {40, 570, 360, 40}, "...");
  button(scene, "Button", chat, {410, 570, 110, 40}, "发送");
  button(scene, "Button (1)", chat, {410, 620, 110, 40}, "关闭");
  button(scene, "Button (2)", chat, {260, 225, 140, 36}, "");

  SceneObject* ghost = window(scene, "Ghost", root);
  panel(scene, "Panel", ghost, {20, 210, 420, 170});
  nameField(field(scene, "NameField", ghost, {40, 225, 200, 36}, "名字"));
  button(scene, "Button", ghost, {40, 280, 120, 44}, "");
  button(scene, "Button (1)", ghost, {170, 280, 120, 44}, "");
  button(scene, "Button (2)", ghost, {300, 280, 120, 44}, "关闭");
}

}  // namespace scene::canvas
