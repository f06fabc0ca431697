// World texts in a drawn frame never cover one another or the boxes kept clear: where two would meet
// on screen the nearer is drawn and the farther waits for room.
#include <filesystem>

#include "engine/render/fonts.h"
#include "engine/render/world_text.h"
#include "tests/engine/render/offscreen_frame.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using namespace engine::render;
using Box = RenderWorld::WindowBox;

bool overlap(const Box& a, const Box& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class WorldTextLayout : public test::OffscreenFrame {
 protected:
  void SetUp() override {
    OffscreenFrame::SetUp();
    if (IsSkipped()) return;
    if (!std::filesystem::exists(Fonts::kDefaultPath)) GTEST_SKIP() << "fonts-noto-cjk is not installed";
    Camera* camera = addCamera();
    camera->setClearMode(ClearMode::SolidColour);
    camera->setBackground(Vec4(0, 0, 0, 1));
  }
  WorldText* tag(const char* text, const Vec3& at) {
    auto* t = world.scene.create("Tag", at)->addComponent<WorldText>(text);
    t->setSize(0.3f);
    t->setBacking(Vec4(0, 0, 0.5f, 0.8f), 3);
    return t;
  }
  const std::vector<Box>& drawn() { return world.scene.service<RenderWorld>().textsDrawn; }
  // Two frames: the first bakes the new characters.
  void draw() {
    frame();
    frame();
  }
};

TEST_F(WorldTextLayout, OfTextsOnOneSpotOnlyTheNearestIsDrawn) {
  WorldText* nearest = tag("第三 near", Vec3(0, 0, 4));
  draw();
  ASSERT_EQ(drawn().size(), 1u);
  const Box alone = drawn()[0];
  tag("第一 far", Vec3(0, 0, 9));
  tag("第二 middle", Vec3(0.05f, 0.02f, 6));
  draw();
  ASSERT_EQ(drawn().size(), 1u);
  EXPECT_EQ(drawn()[0].min, alone.min);
  EXPECT_EQ(drawn()[0].max, alone.max);
  // Once the nearest goes, the next one is drawn in its place, smaller.
  nearest->setText("");
  draw();
  ASSERT_EQ(drawn().size(), 1u);
  EXPECT_LT(drawn()[0].max.y - drawn()[0].min.y, alone.max.y - alone.min.y);
}

TEST_F(WorldTextLayout, TextsApartAreAllDrawnAndNoneOverlaps) {
  tag("左 left", Vec3(-2, 1, 6));
  tag("右 right", Vec3(2, 1, 6));
  tag("下 low", Vec3(0, -1.5f, 6));
  tag("下 low behind", Vec3(0.2f, -1.4f, 7));
  draw();
  const auto boxes = drawn();
  EXPECT_EQ(boxes.size(), 3u);
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(overlap(boxes[i], boxes[j])) << i << " and " << j;
}

TEST_F(WorldTextLayout, ATextIsNotDrawnOverABoxKeptClear) {
  tag("状态 status", Vec3(0, 0, 6));
  draw();
  ASSERT_EQ(drawn().size(), 1u);
  const Box where = drawn()[0];
  // A status line over the middle of the screen, given anew every frame as the canvas does.
  for (int i = 0; i < 2; ++i) {
    world.scene.service<RenderWorld>().textsKeptClear.push_back({Vec2(kWidth / 2 - 20, kHeight / 2 - 5),
                                                                 Vec2(kWidth / 2 + 20, kHeight / 2 + 5)});
    frame();
  }
  EXPECT_TRUE(drawn().empty());
  int lit = 0;
  const test::Image image = frame();  // nothing kept clear now: the text is back
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) lit += image.at(x, y).b > 0.3f;
  EXPECT_EQ(drawn().size(), 1u);
  EXPECT_GT(lit, 50);
  EXPECT_NEAR(drawn()[0].min.x, where.min.x, 1);
}

}  // namespace
