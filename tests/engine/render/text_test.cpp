// The font atlas holds the characters of registered texts, and world texts draw them into the scene,
// hidden where the scene stands in front of them.
#include <filesystem>

#include "engine/render/fonts.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_text.h"
#include "tests/engine/render/offscreen_frame.h"

namespace {

using engine::Vec3;
using engine::Vec4;
using namespace engine::render;

const char* const kDayLine = "第1天(周一) 早上";
// Private-use characters: registered like any text, but the font has no glyph for them.
const char* const kLackingLine = "\uE000\uE001\uE002\uE003\uE004\uE005\uE006\uE007\uE008\uE009";

TEST(RenderFonts, RegisteredCharactersAreBakedAndOthersAreNot) {
  if (!std::filesystem::exists(Fonts::kDefaultPath)) GTEST_SKIP() << "fonts-noto-cjk is not installed";
  Fonts::registerText(kDayLine);
  Fonts::rebuildIfNeeded();
  for (char32_t c : {U'第', U'天', U'周', U'一', U'早', U'上', U'1', U'('})
    EXPECT_TRUE(Fonts::hasGlyph(c)) << static_cast<uint32_t>(c);
  EXPECT_FALSE(Fonts::hasGlyph(U'龘'));  // never registered
  EXPECT_NEAR(Fonts::bakedSize(24), 24, 0.5f);
  // Sizes between the baked ones use the next size up, once baked.
  Fonts::get(40);
  Fonts::rebuildIfNeeded();
  EXPECT_NEAR(Fonts::bakedSize(40), 48, 0.5f);
  EXPECT_TRUE(Fonts::hasGlyph(U'第', 40));
}

TEST(RenderFonts, MissingFontFileFallsBackToTheBuiltInFont) {
  engine::log::setQuiet(true);
  engine::log::clear();
  Fonts::setFontFile("/nonexistent/font.ttc", 0);
  Fonts::rebuildIfNeeded();
  EXPECT_TRUE(engine::log::contains("is missing"));
  ASSERT_NE(Fonts::get(24), nullptr);
  EXPECT_TRUE(Fonts::hasGlyph(U'A'));
  Fonts::setFontFile(Fonts::kDefaultPath, Fonts::kDefaultIndex);
  Fonts::rebuildIfNeeded();
}

class RenderWorldText : public test::OffscreenFrame {
 protected:
  // Pixels the text lights on a black screen.
  int coverage(const char* utf8, const Vec3& position) {
    Camera* camera = addCamera();
    camera->setClearMode(ClearMode::SolidColour);
    camera->setBackground(Vec4(0, 0, 0, 1));
    auto o = world.scene.create("Tag", position);
    auto* text = o->addComponent<WorldText>(utf8);
    text->setSize(0.6f);
    frame();  // the new characters are baked at the end of this frame's overlay
    const test::Image image = frame();
    int lit = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) lit += image.at(x, y).r > 0.5f;
    world.scene.destroy(camera->object().root());
    world.scene.destroy(o.get());
    world.step();
    return lit;
  }
};

TEST_F(RenderWorldText, ChineseLineDrawsItsGlyphsInFrontOfTheCameraOnly) {
  if (!std::filesystem::exists(Fonts::kDefaultPath)) GTEST_SKIP() << "fonts-noto-cjk is not installed";
  const int chinese = coverage(kDayLine, Vec3(0, 0, 5));
  const int lacking = coverage(kLackingLine, Vec3(0, 0, 5));
  const int behind = coverage(kDayLine, Vec3(0, 0, -5));
  EXPECT_GT(chinese, 300);
  EXPECT_GT(chinese, lacking * 3 / 2) << "lacking glyphs drew " << lacking;
  EXPECT_EQ(behind, 0);
}

// A few world texts against solid scenes: which pixels each lights, and how large they come out.
class RenderTextInScene : public test::OffscreenFrame {
 protected:
  void SetUp() override {
    OffscreenFrame::SetUp();
    if (IsSkipped()) return;
    if (!std::filesystem::exists(Fonts::kDefaultPath)) GTEST_SKIP() << "fonts-noto-cjk is not installed";
    camera = addCamera();
    camera->setClearMode(ClearMode::SolidColour);
    camera->setBackground(Vec4(0, 0, 0, 1));
  }

  WorldText* tag(const char* utf8, const Vec3& position) {
    return world.scene.create("Tag", position)->addComponent<WorldText>(utf8);
  }
  // The second frame shows what the first baked.
  test::Image settled() {
    frame();
    return frame();
  }
  static bool white(const Vec3& c) { return c.r > 0.6f && c.g > 0.6f && c.b > 0.6f; }
  static bool blue(const Vec3& c) { return c.b > 0.6f && c.r < 0.3f; }

  Camera* camera = nullptr;
};

TEST_F(RenderTextInScene, NameTagBehindAWallIsHiddenAndOneInViewIsDrawn) {
  auto wall = world.scene.create("Wall", Vec3(-1.5f, 0, 3));
  wall->transform().setLocalScale(Vec3(3));  // covers the left half of the view from z = 1.5
  Material* grey = Materials::create("WallGrey", Vec4(0.25f, 0.25f, 0.25f, 1));
  grey->setUnlit(true);
  wall->addComponent<MeshRenderer>(primitive(Primitive::Box), grey);
  tag("Hidden", Vec3(-1.5f, 0, 6))->setSize(0.6f);
  tag("Shown", Vec3(1.5f, 0, 6))->setSize(0.6f);

  const test::Image image = settled();
  EXPECT_EQ(test::findPixels(image, white, 0, kWidth / 2).count, 0) << "the tag behind the wall shows through it";
  EXPECT_GT(test::findPixels(image, white, kWidth / 2).count, 60);
}

TEST_F(RenderTextInScene, TagHungBeforeAHeadSeenFromBehindIsNotCutByIt) {
  tag("Tag", Vec3(0, 0, 6.1f))->setSize(0.6f);
  const int alone = test::findPixels(settled(), white).count;
  // The back of the head is 0.35 m nearer the camera than the tag, and covers the tag's whole line.
  auto head = world.scene.create("Head", Vec3(0, 0, 6));
  head->transform().setLocalScale(Vec3(1.2f, 0.5f, 0.5f));
  Material* hair = Materials::create("Hair", Vec4(0.2f, 0.1f, 0.05f, 1));
  hair->setUnlit(true);
  head->addComponent<MeshRenderer>(primitive(Primitive::Box), hair);
  ASSERT_GT(alone, 60);
  EXPECT_EQ(test::findPixels(frame(), white).count, alone);
}

TEST_F(RenderTextInScene, PixelRangeKeepsAFarTagReadableAndMaxDistanceDropsIt) {
  WorldText* near = tag("Tag", Vec3(-1, 0, 5));
  WorldText* far = tag("Tag", Vec3(6, 0, 40));
  for (WorldText* t : {near, far}) t->setPixelRange(24, 24);
  test::Image image = settled();
  const test::PixelBox nearInk = test::findPixels(image, white, 0, kWidth / 2);
  const test::PixelBox farInk = test::findPixels(image, white, kWidth / 2);
  ASSERT_GT(nearInk.count, 30);
  EXPECT_NEAR(farInk.height(), nearInk.height(), 1);
  EXPECT_NEAR(farInk.width(), nearInk.width(), 1);

  far->setMaxDistance(30);
  image = frame();
  EXPECT_EQ(test::findPixels(image, white, kWidth / 2).count, 0);
  EXPECT_GT(test::findPixels(image, white, 0, kWidth / 2).count, 30);
}

TEST_F(RenderTextInScene, BackingBoxFitsItsTextAndAnOutlineShowsItOnItsOwnColour) {
  const Vec4 blueBox(0, 0, 1, 1);
  WorldText* shortCaption = tag("Hi", Vec3(0, 1, 5));
  WorldText* longCaption = tag("Hello there", Vec3(0, -1, 5));
  for (WorldText* t : {shortCaption, longCaption}) {
    t->setPixelRange(20, 20);
    t->setBacking(blueBox, 4);
  }
  const test::Image image = settled();
  const int middle = kHeight / 2;  // the short caption above it, the long one below
  const test::PixelBox shortBox = test::findPixels(image, blue, 0, kWidth, middle, kHeight);
  const test::PixelBox shortInk = test::findPixels(image, white, 0, kWidth, middle, kHeight);
  const test::PixelBox longBox = test::findPixels(image, blue, 0, kWidth, 0, middle);
  const test::PixelBox longInk = test::findPixels(image, white, 0, kWidth, 0, middle);
  ASSERT_GT(shortInk.count, 10);
  ASSERT_GT(longInk.count, 30);
  for (const auto& [box, ink] : {std::pair(shortBox, shortInk), std::pair(longBox, longInk)}) {
    // The box wraps the glyphs with its padding and the line's own room, and no more.
    EXPECT_LE(box.left, ink.left - 4);
    EXPECT_GE(box.left, ink.left - 8);
    EXPECT_GE(box.right, ink.right + 4);
    EXPECT_LE(box.right, ink.right + 8);
    EXPECT_GE(box.height(), ink.height() + 8);
    EXPECT_LE(box.height(), 20 + 8 + 2);
  }
  EXPECT_NEAR(longBox.width() - shortBox.width(), longInk.width() - shortInk.width(), 4);

  // Black on black is unreadable until it has an outline.
  for (WorldText* t : {shortCaption, longCaption}) {
    t->setBacking(Vec4(0));
    t->setColour(Vec4(0, 0, 0, 1));
  }
  EXPECT_EQ(test::findPixels(frame(), white).count, 0);
  shortCaption->setOutline(Vec4(1), 1);
  EXPECT_GT(test::findPixels(frame(), white).count, 20);
}

}  // namespace
