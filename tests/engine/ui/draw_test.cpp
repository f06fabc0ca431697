/*
 * Draws the UI canvas into a private Dear ImGui context and judges the result by the number of
 * vertices produced. No window or renderer backend takes part, so the fixture supplies what a
 * backend normally would: display size, frame time and a built font atlas. Each measurement runs
 * one full ImGui frame around drawCanvas.
 */
#include "engine/ui/draw.h"

#include <gtest/gtest.h>
#include <imgui/imgui.h>

#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/sprites.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_world.h"

namespace {

using engine::Vec2;
using namespace engine::ui;

// Draws into a Dear ImGui context of its own (texts still take the renderer's fonts) and counts the
// vertices drawn.
class UiDraw : public test::UiWorld {
 public:
  UiDraw() {
    context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // a context remembers its windows in imgui.ini in the working folder
    io.DeltaTime = 1.0f / 30;
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // Asking for the pixels makes ImGui build its font atlas, which NewFrame needs; the returned
    // values are not used.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);

    menu = box("TopMenu", canvas, {0, 600}, {1280, 120});
    int clicks = 0;
    auto* start = button("Button1", menu, {100, 20}, {200, 80}, clicks);
    auto* label = world.scene.create("Text", &start->object()).get();
    label->addComponent<UiRect>()->stretch();
    auto* caption = label->addComponent<Text>("<b>开始</b>游戏");
    caption->richText = true;
    caption->hAlign = HAlign::Center;
    caption->vAlign = VAlign::Middle;
  }
  ~UiDraw() override { ImGui::DestroyContext(context); }

  // Sizes the display before NewFrame, which reads it, and returns the vertices of this frame
  // alone, as ImGui empties the list when a frame starts.
  int drawnVertices(Vec2 screen = {1280, 720}) {
    ImGui::GetIO().DisplaySize = {screen.x, screen.y};
    ImGui::NewFrame();
    drawCanvas(world.scene, screen.x, screen.y);
    // drawCanvas paints into the background draw list; the size is read before EndFrame closes the
    // frame.
    const int n = ImGui::GetBackgroundDrawList()->VtxBuffer.Size;
    ImGui::EndFrame();
    return n;
  }

  ImGuiContext* context = nullptr;
  engine::SceneObject* menu = nullptr;
};

TEST_F(UiDraw, DrawsShownWindowsAndNothingHidden) {
  const int menuOnly = drawnVertices();
  EXPECT_GT(menuOnly, 0);

  // Every kind of widget draws something, on a larger screen too, which the hit test then uses.
  auto* bar = box("Scrollbar", canvas, {100, 50}, {500, 30})->addComponent<Scrollbar>();
  bar->setValue(0.5f);
  auto* field = box("Name", canvas, {100, 100}, {300, 40})->addComponent<InputField>();
  field->setPlaceholder("名字");
  field->focus();
  auto* list = box("ScrollView", canvas, {700, 100}, {300, 300});
  list->addComponent<ScrollView>();
  auto* content = world.scene.create("Content", list)->addComponent<UiRect>();
  content->stretch();
  // The row is 900 tall in a view of 300, so the list has something to scroll.
  box("Row", &content->object(), {0, 0}, {300, 900})->getComponent<Image>()->sprite = "lock";
  defineSprite("lock", {1, 0.8f, 0.2f, 1});
  EXPECT_GT(drawnVertices({2560, 1440}), menuOnly);
  EXPECT_EQ(service().screenSize(), Vec2(2560, 1440));

  canvas->setActive(false);
  EXPECT_EQ(drawnVertices(), 0);
  canvas->setActive(true);
  // The menu stays active here and is hidden by its scale alone; the other widgets are switched
  // off so that any vertex left would be the menu's.
  menu->transform().setLocalScale({0, 0, 1});  // scaled away
  bar->object().setActive(false);
  field->object().setActive(false);
  list->setActive(false);
  EXPECT_EQ(drawnVertices(), 0);
  // Sprites are registered globally, not in the fixture's world, and would outlast this test.
  clearSprites();
}

TEST_F(UiDraw, WithoutAnImGuiContextItLogsAndDrawsNothing) {
  ImGui::SetCurrentContext(nullptr);
  drawCanvas(world.scene, 1280, 720);
  // Put back before the fixture's destructor destroys it.
  ImGui::SetCurrentContext(context);
  EXPECT_TRUE(engine::log::contains("no Dear ImGui context"));
}

}  // namespace
