// A label drawn by the overlay into an offscreen frame: the outline and the backing panel that keep it
// legible whatever lies behind it.
#include <filesystem>

#include "engine/render/fonts.h"
#include "engine/render/overlay.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "tests/engine/render/offscreen_frame.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// Serves as both background and text colour, which makes the plain label invisible.
const Vec4 kWorldGrey(0.3f, 0.3f, 0.3f, 1);

class UiLegibleText : public test::OffscreenFrame {
 protected:
  void SetUp() override {
    OffscreenFrame::SetUp();
    // A skip in the base class only leaves the base's SetUp, so it has to be checked here before
    // the world is used.
    if (IsSkipped()) return;
    if (!std::filesystem::exists(engine::render::Fonts::kDefaultPath))
      GTEST_SKIP() << "fonts-noto-cjk is not installed";
    // The drawer is a global hook; TearDown clears it so that later tests do not draw through it.
    engine::render::setOverlayDrawer(&engine::ui::drawCanvas);
    auto* camera = addCamera();
    camera->setClearMode(engine::render::ClearMode::SolidColour);
    camera->setBackground(kWorldGrey);
    auto canvas = world.scene.create("Canvas");
    canvas->addComponent<engine::ui::Canvas>()->referenceResolution = {kWidth, kHeight};  // units are pixels
    auto o = world.scene.create("StatusText", canvas.get());
    o->addComponent<engine::ui::UiRect>()->place({0.5f, 0.5f}, {0, 0}, {300, 60});
    label = o->addComponent<engine::ui::Text>("第1天 07:44");
    label->fontSize = 24;
    label->hAlign = engine::ui::HAlign::Center;
    label->vAlign = engine::ui::VAlign::Middle;
    label->color = kWorldGrey;  // the worst case: the text in the colour of what lies behind it
  }
  void TearDown() override { engine::render::setOverlayDrawer({}); }

  // Renders twice after a change and returns the second image.
  test::Image settled() {
    frame();
    return frame();
  }
  static bool white(const Vec3& c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; }
  // The red bound keeps out white text (red 1) and the grey background (red 0.3), leaving just the
  // panel.
  static bool blue(const Vec3& c) { return c.b > 0.6f && c.r < 0.2f; }

  engine::ui::Text* label = nullptr;
};

TEST_F(UiLegibleText, OutlineShowsTheTextAndTheBackingFitsItsLine) {
  // Baseline: grey text on grey gives no white pixel, so the white found next comes from the
  // outline.
  EXPECT_EQ(test::findPixels(settled(), white).count, 0);

  label->outlineColor = Vec4(1);
  label->outlineWidth = 1.5f;
  const test::PixelBox outlined = test::findPixels(settled(), white);
  EXPECT_GT(outlined.count, 100);
  EXPECT_LT(outlined.width(), 300) << "the outline goes round the glyphs, not the label's rect";

  // A fully transparent outline turns it off; from here the white pixels are the glyphs
  // themselves.
  label->outlineColor = Vec4(0);
  label->color = Vec4(1);
  label->backingColor = Vec4(0, 0, 1, 1);
  label->backingPadding = 5;
  const test::Image image = frame();
  const test::PixelBox ink = test::findPixels(image, white), panel = test::findPixels(image, blue);
  ASSERT_GT(ink.count, 100);
  EXPECT_LE(panel.left, ink.left - 5);
  // The panel starts 5 pixels of padding before the text. Up to 4 more are allowed, since a
  // glyph's ink need not begin at the very edge of its advance.
  EXPECT_GE(panel.left, ink.left - 9);
  EXPECT_GE(panel.right, ink.right + 5);
  EXPECT_LE(panel.right, ink.right + 9);
  EXPECT_GE(panel.height(), ink.height() + 10);
  // One and a half times the font size plus padding above and below: 36 + 10 = 46, clearly under
  // the 60 of the rect.
  EXPECT_LE(panel.height(), 24 * 3 / 2 + 10) << "the panel is one line tall, not the rect's 60";
}

}  // namespace
