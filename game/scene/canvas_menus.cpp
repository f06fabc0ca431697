// The settings menu and the move menu: grids of numbered buttons over one panel each.
#include "engine/ui/button.h"
#include "engine/ui/scrollbar.h"
#include "game/scene/canvas.h"
#include "game/scene/canvas_authoring.h"

namespace scene::canvas {

namespace {

// Both menus' buttons: one cell, seven to a row, tall enough for two lines of readable Latin.
constexpr Vec2 kCellSize{160, 78};
constexpr int kColumns = 7;
constexpr Vec2 kStep{168, 84};

Cell cellAt(float x, float y) { return {x, y, kCellSize.x, kCellSize.y}; }

// The captions start at the size Latin needs and shrink where they would overrun their buttons, but
// only while their glyphs stay readable: Chinese, whose glyphs stand higher, goes down to about
// kReadable, Latin hardly at all.
void fitCaptions(SceneObject* menu) {
  for (SceneObject* b : menu->children()) {
    SceneObject* t = b->child("Text");
    auto* caption = t && b->getComponent<engine::ui::Button>() ? t->getComponent<engine::ui::Text>() : nullptr;
    if (!caption) continue;
    caption->fontSize = kReadableLatin;
    caption->minGlyphHeight = kReadableGlyph;
  }
}

}  // namespace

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
             cellAt(60, 45), kColumns, kStep);
  // The view-distance slider; its label is written by the game.
  panel(scene, "ViewDistance", menu, {60, 551, 400, 28}, kButton)->addComponent<engine::ui::Scrollbar>();
  label(scene, "ViewDistanceText", menu, {480, 548, 300, 34}, "", 16);
  label(scene, "Text (3)", menu, {60, 590, 560, 44}, "", 14);
  label(scene, "Text (5)", menu, {640, 590, 560, 44}, "", 14);
  label(scene, "UserNameLabel", menu, {60, 645, 90, 30}, "名字", 16);
  field(scene, "UserName", menu, {150, 642, 300, 34}, "名字");
  label(scene, "LoverNameLabel", menu, {480, 645, 90, 30}, "恋人", 16);
  field(scene, "LoverName", menu, {570, 642, 300, 34}, "恋人的名字");
  label(scene, "Speed", menu, {900, 645, 300, 30}, "", 16);  // the game speed, written when the menu opens
  fitCaptions(menu);
}

void buildMoveMenu(engine::Scene& scene, SceneObject* root) {
  SceneObject* menu = window(scene, "Move", root);
  panel(scene, "Panel", menu, {40, 30, 1200, 660});
  // Group titles and most captions are the game's.
  label(scene, "Text", menu, {60, 40, 400, 30}, "", 20);
  buttonGrid(scene, menu, {{2, ""},  {3, ""},  {4, ""},  {5, ""},  {33, ""}, {34, ""}, {35, ""},
                           {24, ""}, {22, ""}, {32, ""}, {27, ""}, {41, ""}, {47, ""}, {48, ""},
                           {56, ""}, {58, ""}, {60, ""}, {61, ""}, {62, ""}, {50, ""}, {51, ""}},
             cellAt(60, 75), kColumns, kStep);
  label(scene, "Text (1)", menu, {60, 330, 400, 30}, "", 20);
  buttonGrid(scene, menu, {{16, "+1 小时"}, {49, "-1 小时"}, {28, ""}, {29, ""}, {30, ""}, {19, ""}, {59, ""}},
             cellAt(60, 365), kColumns, kStep);
  label(scene, "Text (2)", menu, {60, 455, 400, 30}, "", 20);
  buttonGrid(scene, menu, {{52, ""}, {53, ""}, {54, ""}, {55, ""}, {57, "下雪"}}, cellAt(60, 490), kColumns, kStep);
  button(scene, "Button18", menu, {1040, 610, 180, 60}, "");
  fitCaptions(menu);
}

}  // namespace scene::canvas
