// The font atlas holds the characters of registered texts, and world texts draw them over the scene.
#include <filesystem>

#include "engine/render/fonts.h"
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
  for (char32_t c : {U'第', U'天', U'周', U'一', U'早', U'上', U'1', U'('}) EXPECT_TRUE(Fonts::hasGlyph(c)) << static_cast<uint32_t>(c);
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

}  // namespace
