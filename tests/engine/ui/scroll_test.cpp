#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/scripted.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scrollbar.h"
#include "tests/engine/ui/ui_world.h"

namespace {

using engine::Vec2;
using namespace engine::ui;

class UiScroll : public test::UiWorld {
 public:
  void drag(Vec2 from, Vec2 to) {
    pointerDown(from);
    world.step();
    pointerMove(to);
    world.step();
    pointerUp(to);
    world.step();
  }
};

TEST_F(UiScroll, DraggingAScrollbarMovesItsValueAndTellsItsListeners) {
  // Track x 100..600 at y 50..80; the handle is a fifth of it, so its start travels 400 pixels.
  auto* bar = box("Scrollbar", canvas, {100, 50}, {500, 30})->addComponent<Scrollbar>();
  std::vector<float> heard;
  bar->onValueChanged.add([&](float v) { heard.push_back(v); });

  drag({150, 65}, {350, 65});  // press on the handle (centre 150), then 200 pixels right
  EXPECT_NEAR(bar->value(), 0.5f, 1e-4f);
  ASSERT_FALSE(heard.empty());
  EXPECT_NEAR(heard.back(), 0.5f, 1e-4f);
  EXPECT_EQ(bar->handleRect().min.x, 300);

  drag({350, 65}, {2000, 65});  // past the end
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);

  heard.clear();
  pointerDown({150, 65});  // on the track, away from the handle: it jumps under the pointer
  pointerUp({150, 65});
  world.step();
  EXPECT_FLOAT_EQ(bar->value(), 0.0f);
  EXPECT_EQ(heard, std::vector<float>{0.0f});

  heard.clear();
  bar->setValue(-3);  // already 0: nothing changes, nobody is told
  EXPECT_TRUE(heard.empty());
  bar->interactable = false;
  drag({150, 65}, {350, 65});
  EXPECT_FLOAT_EQ(bar->value(), 0.0f);
}

TEST_F(UiScroll, AScrollBarStandingUpCountsFromTheBottom) {
  auto* bar = box("Scrollbar", canvas, {100, 100}, {30, 500})->addComponent<Scrollbar>();
  bar->vertical = true;
  bar->setSize(0);  // the handle keeps a size a finger can hold
  pointerDown({115, 600 - 6});
  pointerUp({115, 600 - 6});
  world.step();
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
}

class UiScrollList : public UiScroll {
 public:
  // A view 400 high showing the top of a list 1000 high; row n is a button 100 high, row 0 at the top.
  UiScrollList() {
    auto* viewObject = box("ScrollView", canvas, {100, 100}, {300, 400});
    view = viewObject->addComponent<ScrollView>();
    content = world.scene.create("Content", viewObject)->addComponent<UiRect>();
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0, 1};
    content->sizeDelta = {0, 1000};
    for (int n = 0; n < 10; ++n)
      button("Row" + std::to_string(n), &content->object(), {0, 900.0f - 100 * n}, {300, 100}, clicks[n]);
  }
  ScrollView* view = nullptr;
  UiRect* content = nullptr;
  int clicks[10] = {};
};

TEST_F(UiScrollList, DraggingMovesTheContentWithinItsLimits) {
  EXPECT_EQ(view->contentSize(), Vec2(300, 1000));
  drag({200, 300}, {200, 450});  // up by 150: later rows come into view
  EXPECT_EQ(view->scrollOffset(), Vec2(0, 150));
  EXPECT_EQ(clicks[1], 0);  // the drag took the press away from the row under the finger

  drag({200, 300}, {260, 1000});  // horizontal is off; the content stops at its bottom
  EXPECT_EQ(view->scrollOffset(), Vec2(0, 600));
  drag({200, 300}, {200, -2000});
  EXPECT_EQ(view->scrollOffset(), Vec2(0, 0));

  // Content smaller than the view sits at the top.
  content->sizeDelta.y = 200;
  view->setScrollOffset({0, 50});
  EXPECT_EQ(view->scrollOffset(), Vec2(0, 0));
}

TEST_F(UiScrollList, OnlyTheRowsInsideTheViewTakeClicks) {
  // Row 0 spans y 400..500 on screen, row 4 would be 0..100, below the view (100..500).
  pointerDown({200, 450});
  pointerUp({200, 450});
  pointerDown({200, 50});
  pointerUp({200, 50});
  world.step();
  EXPECT_EQ(clicks[0], 1);
  EXPECT_EQ(clicks[4], 0);

  view->setScrollOffset({0, 400});  // row 4 now at 400..500
  pointerDown({200, 450});
  pointerUp({200, 450});
  world.step();
  EXPECT_EQ(clicks[0], 1);
  EXPECT_EQ(clicks[4], 1);
}

TEST_F(UiScroll, AScrollViewWithoutContentSaysSo) {
  auto* view = box("Empty", canvas, {0, 0}, {100, 100})->addComponent<ScrollView>();
  view->scrollBy({0, 50});
  EXPECT_EQ(view->scrollOffset(), Vec2(0, 0));
  EXPECT_TRUE(engine::log::contains("has no Content child"));
}

}  // namespace
