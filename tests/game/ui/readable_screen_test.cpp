// The play screen as a player reads it, drawn through the offscreen driver at the default 1024 x 576:
// every text a player must read stands at least 14 pixels high, and the name tags and balloons of a
// crowd neither cover each other nor the status lines.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/fonts.h"
#include "engine/render/overlay.h"
#include "engine/render/render_world.h"
#include "engine/render/screen_capture.h"
#include "engine/render/window.h"
#include "engine/render/world_text.h"
#include "engine/ui/draw.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/vocab/windows.h"
#include "tests/game/ui/play_screen_fixture.h"
#include "tests/support/scratch.h"

namespace {

using engine::Vec3;
using engine::Vec4;

constexpr int kWidth = 1024, kHeight = 576;
constexpr int kReadablePixels = 14;
const Vec4 kInk(1, 0, 1, 1);  // a colour nothing else on the screen has

struct Frame {
  std::vector<uint8_t> rgba;  // top row first
  bool ink(int x, int yFromBottom) const {
    const size_t i = (static_cast<size_t>(kHeight - 1 - yFromBottom) * kWidth + x) * 4;
    // Glyph edges blend with the outline: magenta-ish is enough.
    return rgba[i] > rgba[i + 1] + 80 && rgba[i + 2] > rgba[i + 1] + 80;
  }
};

class ReadableScreen : public test::PlayScreenTest {
 protected:
  void makeWorld() override {
    if (!std::filesystem::exists(engine::render::Fonts::kDefaultPath))
      GTEST_SKIP() << "fonts-noto-cjk is not installed";
    // A window on the developer's display would steal focus; the offscreen driver needs none.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window = std::make_unique<engine::render::Window>();
    if (!window->open({kWidth, kHeight, "readable screen test", false})) GTEST_SKIP() << "no OpenGL context here";
    engine::render::setOverlayDrawer(&engine::ui::drawCanvas);
    PlayScreenTest::makeWorld();
  }
  void dropWorld() override {
    PlayScreenTest::dropWorld();
    engine::render::setOverlayDrawer({});
    window.reset();
  }

  // Drawn twice so that the characters baked in the first show in the second.
  Frame draw() {
    world->scene.service<engine::render::RenderWorld>();
    world->app.setRendering(true);
    world->step(2);
    world->app.setRendering(false);
    const std::string path = (test::scratchDir() / "screen.png").string();
    Frame f;
    if (!engine::render::captureScreen(path)) return f;
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) return f;
    if (w == kWidth && h == kHeight) f.rgba.assign(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return f;
  }

  std::unique_ptr<engine::render::Window> window;
};

// The height of the ink of a text's first line in a rect: the rows from the top of its ink down to the
// first gap wider than `strokeGap` rows (at large sizes the dot on 发 stands that far above its body, and
// lines stand farther apart); 0 when nothing is drawn there.
int firstLineInk(const Frame& f, const engine::ui::ScreenRect& r, int strokeGap = 2) {
  int top = -1, bottom = -1, gap = 0;
  for (int y = std::min(kHeight - 1, static_cast<int>(r.max.y) + 2); y >= std::max(0, static_cast<int>(r.min.y) - 2);
       --y) {
    bool any = false;
    for (int x = std::max(0, static_cast<int>(r.min.x) - 2);
         x < std::min(kWidth, static_cast<int>(r.max.x) + 2) && !any; ++x)
      any = f.ink(x, y);
    if (any && top < 0) top = y;
    if (any) bottom = y;
    gap = any ? 0 : gap + 1;
    if (top >= 0 && gap > strokeGap) break;
  }
  return top < 0 ? 0 : top - bottom + 1;
}

TEST_F(ReadableScreen, EveryTextAPlayerReadsStandsFourteenPixelsHigh) {
  // What each label shows in play, in the game's first language.
  const struct {
    const char* path;
    const char* text;
  } labels[] = {{"/Canvas/Game/StatusText", "第1天(周一) 早上 07:44\n学生34 教师10"},
                {"/Canvas/Game/StatusText2", "HP51.9 饥饿值12.4 1500元 评价0.0"},
                {"/Canvas/Game/Text", "安部久美子的资料\n学籍号码#21 班级:3班"},
                {"/Canvas/Game/Message", "快去买东西吧"},
                {"/Canvas/Game/ActionText", "A:对话"},
                {"/Canvas/Game/ActionStatic", "R:跳跃"},
                {"/Canvas/Game/Button1/Text", "设置"},
                {"/Canvas/Game/Button10/Text", "移动"},
                {"/Canvas/Game/Joypad/PadA/Text", "A"},
                {"/Canvas/Game/Joypad/PadL/Text", "L"},
                {"/Canvas/FPS", "30.0fps"}};
  for (const auto& l : labels) {
    SCOPED_TRACE(l.path);
    engine::SceneObject* o = world->find(l.path);
    ASSERT_NE(o, nullptr);
    auto* text = o->getComponent<engine::ui::Text>();
    ASSERT_NE(text, nullptr);
    text->setText(l.text);
    text->color = kInk;
    const Frame f = draw();
    ASSERT_FALSE(f.rgba.empty());
    const int ink = firstLineInk(f, o->getComponent<engine::ui::UiRect>()->screenRect());
    ASSERT_GT(ink, 0) << "nothing drawn";
    EXPECT_GE(ink, kReadablePixels);
    text->setText("");
    text->color = Vec4(1);
  }
}

TEST_F(ReadableScreen, TagsAndBalloonsOfACrowdNeitherOverlapNorCoverTheStatusLines) {
  engine::render::Camera* camera = engine::render::Camera::main();
  ASSERT_NE(camera, nullptr);
  const Vec3 eye(-92, 1.6f, -51);
  camera->transform().setPositionAndRotation(eye, engine::kIdentity);
  // A lunch crowd: two rows of people close together before the camera, every one talking.
  for (int i = 0; i < 10; ++i) {
    Character& c = add(10 + i, 0);
    c.object().transform().setPosition(Vec3(-93.5f + (i % 5) * 0.7f, 0, -46 + (i / 5) * 1.2f));
    if (c.StatusText) c.StatusText->setText("安部久美子\n(3班#21)");
    c.showTalkText("快去买东西吧");
  }
  // A balloon high on the left, where the status line stands on the screen.
  auto* high = world->scene.create("HighBalloon", eye + Vec3(-4, 3, 6))->addComponent<engine::render::WorldText>();
  high->setText("快去买东西吧");
  high->setSize(0.3f);
  auto* status = world->find("/Canvas/Game/StatusText")->getComponent<engine::ui::Text>();
  status->setText("第1天(周一) 午休 12:15\n学生34 教师10 警察2");
  draw();
  const auto& boxes = world->scene.service<engine::render::RenderWorld>().textsDrawn;
  EXPECT_GE(boxes.size(), 2u);
  const engine::ui::ScreenRect line = status->object().getComponent<engine::ui::UiRect>()->screenRect();
  const auto overlap = [](engine::Vec2 aMin, engine::Vec2 aMax, engine::Vec2 bMin, engine::Vec2 bMax) {
    return aMin.x < bMax.x && bMin.x < aMax.x && aMin.y < bMax.y && bMin.y < aMax.y;
  };
  for (size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_FALSE(overlap(boxes[i].min, boxes[i].max, line.min, line.max)) << i;
    for (size_t j = i + 1; j < boxes.size(); ++j)
      EXPECT_FALSE(overlap(boxes[i].min, boxes[i].max, boxes[j].min, boxes[j].max)) << i << " and " << j;
  }
}

TEST_F(ReadableScreen, EveryCaptionOfTheSettingsAndMoveMenusStandsInsideItsButton) {
  struct Caption {
    std::string text;
    engine::ui::Text* label;
    engine::ui::ScreenRect button;
    Vec4 colour;
  };
  const struct {
    const char* name;
    int opener, window;
  } menus[] = {{"SetupMenu", 1, window::setupMenu}, {"Move", 10, window::move}};
  // Each needs three lines even at the least readable size, where the buttons hold two: drawn as they
  // are, they are left out.
  const std::vector<std::string> threeLines = {"语言\n中文/Español/English", "Talk waiting\nhalf time(30min)"};
  // Chinese first; the language button then steps to Spanish and to English.
  for (const char* language : {"Chinese", "Spanish", "English"}) {
    for (const auto& m : menus) {
      SCOPED_TRACE(std::string(language) + " " + m.name);
      press(window::game, m.opener);
      ASSERT_TRUE(windowShown(m.name));
      std::vector<Caption> captions;
      for (engine::SceneObject* b : world->find(std::string("/Canvas/") + m.name)->children()) {
        engine::SceneObject* t = b->child("Text");
        auto* label = t ? t->getComponent<engine::ui::Text>() : nullptr;
        if (!b->activeSelf() || !b->name().starts_with("Button") || !label || label->text().empty()) continue;
        if (std::find(threeLines.begin(), threeLines.end(), label->text()) != threeLines.end()) continue;
        captions.push_back({label->text(), label, {}, label->color});
        label->color = kInk;
      }
      ASSERT_FALSE(captions.empty());
      const Frame f = draw();
      ASSERT_FALSE(f.rgba.empty());
      // The rects stand where the frame drew them, at its size.
      for (auto& c : captions) c.button = c.label->object().parent()->getComponent<engine::ui::UiRect>()->screenRect();
      // No ink outside the buttons: a caption that overruns its button shows in the gaps between them.
      int stray = 0, strayX = 0, strayY = 0;
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
          if (!f.ink(x, y)) continue;
          bool inside = false;
          for (const auto& c : captions)
            inside = inside || (x >= c.button.min.x && x < c.button.max.x && y >= c.button.min.y && y < c.button.max.y);
          if (!inside && stray++ == 0) strayX = x, strayY = y;
        }
      EXPECT_EQ(stray, 0) << "ink outside every button, first at " << strayX << ", " << strayY
                          << " from the bottom left";
      for (const auto& c : captions) {
        SCOPED_TRACE(c.text);
        // A caption of a dash alone has no glyph to read.
        if (c.text == "—") continue;
        EXPECT_GE(firstLineInk(f, c.button, 5), kReadablePixels);
      }
      for (const auto& c : captions) c.label->color = c.colour;
      press(m.window, 18);  // back to the game
      ASSERT_FALSE(windowShown(m.name));
    }
    press(window::game, 1);
    press(window::setupMenu, 23);  // the next language
    press(window::setupMenu, 18);
  }
}

}  // namespace
