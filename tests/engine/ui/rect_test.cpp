/*
 * Checks how a canvas turns a screen size into one scale factor, and how rects turn anchors,
 * pivot, offsets and parent scale into screen pixels. The first test needs only a bare Canvas; the
 * others run in a world whose 1280x720 canvas has scale 1, so canvas units read as pixels until a
 * test changes the screen size or an object's scale. Rects are asked for their place again after
 * each change, so the expected numbers follow the current state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/ui/ui_world.h"

namespace {

using engine::Vec2;
using namespace engine::ui;

void expectNear(Vec2 actual, Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

TEST(CanvasScale, BlendsWidthAndHeightRatios) {
  struct Case {
    Vec2 screen;
    float match;
    float scale;
  } cases[] = {
      {{1280, 720}, 0.5f, 1.0f},
      {{2560, 1440}, 0.5f, 2.0f},
      {{2560, 720}, 0.5f, std::sqrt(2.0f)},  // geometric, not arithmetic, blend
      {{2560, 720}, 0.0f, 2.0f},
      {{2560, 720}, 1.0f, 1.0f},
      {{0, 0}, 0.5f, 1.0f},  // a minimised window must not divide by zero
  };
  for (const auto& c : cases) {
    Canvas canvas;
    canvas.matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas.scaleFactor(c.screen), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
  }
}

class UiRectTest : public test::UiWorld {};

TEST_F(UiRectTest, ScreenRectFollowsAnchorsWhenTheScreenChanges) {
  struct Case {
    const char* what;
    Vec2 screen, anchorMin, anchorMax, pivot, position, sizeDelta;
    Vec2 min, max;
  } cases[] = {
      {"top-right corner", {1280, 720}, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1170, 660}, {1270, 710}},
      {"top-right, doubled screen",
       {2560, 1440},
       {1, 1},
       {1, 1},
       {1, 1},
       {-10, -10},
       {100, 50},
       {2340, 1320},
       {2540, 1420}},
      {"centred", {1280, 720}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {540, 310}, {740, 410}},
      {"bottom bar stretched", {1280, 720}, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 40}, {0, 0}, {1280, 40}},
      // Wider screen: scale sqrt(1.5); the bar still spans the width, its height scales.
      {"bottom bar, wide screen", {1920, 720}, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 40}, {0, 0}, {1920, 48.99f}},
      {"full screen inset", {1280, 720}, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {10, 10}, {1270, 710}},
  };
  // One rect serves every case, so each pass sets all five layout fields and nothing carries over.
  // On the doubled screen the pivot lands at 2560 - 10 * 2 = 2540, and the 100 wide box reaches
  // back 200 pixels to 2340.
  auto* rect = world.scene.create("Panel", canvas)->addComponent<UiRect>();
  for (const auto& c : cases) {
    service().setScreenSize(c.screen);
    rect->anchorMin = c.anchorMin;
    rect->anchorMax = c.anchorMax;
    rect->pivot = c.pivot;
    rect->anchoredPosition = c.position;
    rect->sizeDelta = c.sizeDelta;
    const ScreenRect r = rect->screenRect();
    expectNear(r.min, c.min, c.what);
    expectNear(r.max, c.max, c.what);
  }
}

TEST_F(UiRectTest, ChildrenAreLaidOutInTheirParentAndShareItsScale) {
  auto* window = box("Window", canvas, {100, 100}, {400, 200});
  auto* child = box("Child", window, {10, 20}, {50, 30});
  const auto* rect = child->getComponent<UiRect>();
  expectNear(rect->screenRect().min, {110, 120}, "inside parent");

  // Scaling the parent about its pivot (its bottom-left corner) scales the child's place and size.
  window->transform().setLocalScale({0.5f, 0.5f, 1});
  // Half scale halves offset and size alike: 100 + 10 * 0.5 = 105, and the right edge is 105 + 50
  // * 0.5 = 130.
  expectNear(rect->screenRect().min, {105, 110}, "scaled min");
  expectNear(rect->screenRect().max, {130, 125}, "scaled max");
  expectNear(rect->screenToLocal({130, 125}), {50, 30}, "back to local units");

  // Scale 0 is how the sticks hide: nothing is left to hit.
  window->transform().setLocalScale({0, 0, 1});
  EXPECT_FALSE(rect->screenRect().contains({105, 110}));
}

TEST_F(UiRectTest, ARectUnderNoCanvasUsesTheBareScreenAndSaysSo) {
  auto* loose = world.scene.create("Loose")->addComponent<UiRect>();
  loose->place({0, 0}, {0, 0}, {10, 10});
  // Unlike box(), nothing here moves the pivot to the corner, so the 10 wide rect spans -5 to 5.
  expectNear(loose->screenRect().max, {5, 5}, "pivot in the middle");
  EXPECT_TRUE(engine::log::contains("under no Canvas"));
}

}  // namespace
