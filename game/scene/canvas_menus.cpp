// The settings menu and the move menu: grids of numbered buttons over one panel each.
#include "engine/ui/scrollbar.h"
#include "game/scene/canvas.h"
#include "game/scene/canvas_authoring.h"

namespace scene::canvas {

void buildSetupMenu(engine::Scene& scene, SceneObject* root) {
  SceneObject* menu = window(scene, "SetupMenu", root);
  panel(scene, "Panel", menu, {40, 30, 1200, 660});
  // Most captions show a setting's value and are written by the game.
  buttonGrid(scene, menu, {{1, ""},          {40, ""},       {18, ""},       {23, "语言\n中文/Español/English"},
                           {12, "自动游戏"}, {14, "速度 +"}, {15, "速度 -"}, {6, ""},
                           {31, ""},         {7, ""},        {8, ""},        {9, ""},
                           {10, ""},         {11, ""},       {13, ""},       {17, ""},
                           {52, ""},         {21, ""},       {57, ""},       {56, ""},
                           {49, ""},         {25, ""},       {26, ""},       {36, ""},
                           {37, ""},         {38, ""},       {45, ""},       {42, ""},
                           {43, ""},         {46, ""},       {53, ""},       {54, ""},
                           {55, ""},         {58, ""},       {59, ""},       {60, ""},
                           {61, ""},         {50, ""},       {51, ""},       {44, ""},
                           {39, ""},         {20, "—"}},
             {60, 45, 160, 62}, 7, {168, 72});
  // The view-distance slider; its label is written by the game.
  panel(scene, "ViewDistance", menu, {60, 530, 400, 30}, kButton)->addComponent<engine::ui::Scrollbar>();
  label(scene, "ViewDistanceText", menu, {480, 528, 300, 34}, "", 16);
  label(scene, "Text (3)", menu, {60, 590, 560, 44}, "", 14);
  label(scene, "Text (5)", menu, {640, 590, 560, 44}, "", 14);
  label(scene, "UserNameLabel", menu, {60, 645, 90, 30}, "名字", 16);
  field(scene, "UserName", menu, {150, 642, 300, 34}, "名字");
  label(scene, "LoverNameLabel", menu, {480, 645, 90, 30}, "恋人", 16);
  field(scene, "LoverName", menu, {570, 642, 300, 34}, "恋人的名字");
  label(scene, "Speed", menu, {900, 645, 300, 30}, "", 16);  // the game speed, written when the menu opens
}

void buildMoveMenu(engine::Scene& scene, SceneObject* root) {
  SceneObject* menu = window(scene, "Move", root);
  panel(scene, "Panel", menu, {40, 30, 1200, 660});
  // Group titles and most captions are the game's.
  label(scene, "Text", menu, {60, 40, 400, 30}, "", 20);
  buttonGrid(scene, menu, {{2, ""},  {3, ""},  {4, ""},  {5, ""},  {33, ""}, {34, ""}, {35, ""},
                           {24, ""}, {22, ""}, {32, ""}, {27, ""}, {41, ""}, {47, ""}, {48, ""},
                           {56, ""}, {58, ""}, {60, ""}, {61, ""}, {62, ""}, {50, ""}, {51, ""}},
             {60, 75, 105, 56}, 10, {114, 64});
  label(scene, "Text (1)", menu, {60, 290, 400, 30}, "", 20);
  buttonGrid(scene, menu, {{16, "+1 小时"}, {49, "-1 小时"}, {28, ""}, {29, ""}, {30, ""}, {19, ""}, {59, ""}},
             {60, 325, 105, 56}, 10, {114, 64});
  label(scene, "Text (2)", menu, {60, 410, 400, 30}, "", 20);
  buttonGrid(scene, menu, {{52, ""}, {53, ""}, {54, ""}, {55, ""}, {57, "下雪"}}, {60, 445, 105, 56}, 10, {114, 64});
  button(scene, "Button18", menu, {1040, 610, 180, 60}, "");
}

}  // namespace scene::canvas
