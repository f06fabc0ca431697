/*
 * Clicks a button by scene path and by injected pointer events, and checks which conditions let
 * its listeners run. The fixture builds a menu window holding one button with a stretched label,
 * and the button's listener counts into `clicks`. pointerDown and pointerUp only queue events;
 * world.step() delivers them, finds the topmost widget that takes pointers and bubbles the event
 * up to a handler. click() takes a path instead, acts at once and logs the reason when it refuses.
 * The table tests share one fixture, so their loops restore the state before each case.
 */
#include <gtest/gtest.h>

#include "engine/ui/pointer_events.h"
#include "engine/ui/scripted.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_world.h"

namespace {

using engine::Vec2;
using namespace engine::ui;

class UiButton : public test::UiWorld {
 public:
  UiButton() {
    menu = box("TopMenu", canvas, {0, 600}, {1280, 120});
    start = button("Button1", menu, {100, 20}, {200, 80}, clicks);
    auto* label = world.scene.create("Text", &start->object()).get();
    label->addComponent<UiRect>()->stretch();
    label->addComponent<Text>("开始游戏")->raycastTarget = true;  // so that a press on it must bubble up
  }

  // Both events are queued before a single step, so press and release are handled in order within
  // one frame.
  void tap(Vec2 down, Vec2 up) {
    pointerDown(down);
    pointerUp(up);
    world.step();
  }

  engine::SceneObject* menu = nullptr;
  Button* start = nullptr;
  int clicks = 0;
  // Button1 spans x 100..300, y 620..700 on screen.
  static constexpr Vec2 kInside{200, 660};
  // Right of the button but still over the menu window, which spans the whole width.
  static constexpr Vec2 kOutside{400, 660};
};

TEST_F(UiButton, ClickByPathRunsTheListenerOnceOrSaysWhyNot) {
  struct Case {
    const char* what;
    // Changes the fixture before the click; a lambda without captures converts to this plain
    // function pointer, so it gets the fixture as an argument.
    void (*setUp)(UiButton&);
    const char* path;
    bool clicked;
    const char* logged;
  } cases[] = {
      {"shown", [](UiButton&) {}, "/Canvas/TopMenu/Button1", true, nullptr},
      {"missing", [](UiButton&) {}, "/Canvas/TopMenu/Button9", false, "no active object at /Canvas/TopMenu/Button9"},
      {"window hidden", [](UiButton& t) { t.menu->setActive(false); }, "/Canvas/TopMenu/Button1", false,
       "no active object"},
      {"not interactable", [](UiButton& t) { t.start->interactable = false; }, "/Canvas/TopMenu/Button1", false,
       "not interactable"},
      {"button disabled", [](UiButton& t) { t.start->setEnabled(false); }, "/Canvas/TopMenu/Button1", false,
       "hidden or disabled"},
      {"no button there", [](UiButton&) {}, "/Canvas/TopMenu", false, "has no Button or PointerEvents"},
  };
  for (const auto& c : cases) {
    // Undoes whatever the previous case hid or disabled, and empties the log so that the message
    // found below belongs to this case. This must come before setUp.
    clicks = 0;
    menu->setActive(true);
    start->interactable = true;
    start->setEnabled(true);
    engine::log::clear();
    c.setUp(*this);
    EXPECT_EQ(click(c.path), c.clicked) << c.what;
    EXPECT_EQ(clicks, c.clicked ? 1 : 0) << c.what;
    if (c.logged) {
      EXPECT_TRUE(engine::log::contains(c.logged)) << c.what;
    }
  }
}

TEST_F(UiButton, PressAndReleaseOnTheButtonClickItOnce) {
  // Each set-up may add a widget, which is removed after its case.
  struct Case {
    const char* what;
    // Returns the widget it added, or null if it only changed the fixture.
    engine::SceneObject* (*setUp)(UiButton&);
    Vec2 down, up;
    int clicks;
  } cases[] = {
      {"on the button", [](UiButton&) -> engine::SceneObject* { return nullptr; }, kInside, kInside, 1},
      {"on its label, which bubbles up",
       [](UiButton&) -> engine::SceneObject* { return nullptr; },
       {110, 630},
       {290, 690},
       1},
      {"outside", [](UiButton&) -> engine::SceneObject* { return nullptr; }, kOutside, kOutside, 0},
      {"pressed, released outside", [](UiButton&) -> engine::SceneObject* { return nullptr; }, kInside, kOutside, 0},
      {"pressed outside, released on it", [](UiButton&) -> engine::SceneObject* { return nullptr; }, kOutside, kInside,
       0},
      {"window hidden",
       [](UiButton& t) -> engine::SceneObject* {
         t.menu->setActive(false);
         return nullptr;
       },
       kInside, kInside, 0},
      {"not interactable",
       [](UiButton& t) -> engine::SceneObject* {
         t.start->interactable = false;
         return nullptr;
       },
       kInside, kInside, 0},
      {"covered by a later panel",
       [](UiButton& t) {
         // A box takes pointers by default, so this one, made after the menu, catches the press
         // before the button can.
         return t.box("Cover", t.canvas, {0, 0}, {1280, 720});
       },
       kInside, kInside, 0},
      {"covered by a panel that lets pointers through",
       [](UiButton& t) {
         auto* glass = t.box("Glass", t.canvas, {0, 0}, {1280, 720});
         // Without this the glass would block the press just like the cover above.
         glass->getComponent<Image>()->raycastTarget = false;
         return glass;
       },
       kInside, kInside, 1},
      {"under a status text, which takes no pointers",
       [](UiButton& t) {
         auto* status = t.world.scene.create("StatusText", t.canvas).get();
         status->addComponent<UiRect>()->stretch();
         // A Text takes no pointers unless raycastTarget is set, as the fixture does for the
         // button's label.
         status->addComponent<Text>("状态");
         return status;
       },
       kInside, kInside, 1},
  };
  for (const auto& c : cases) {
    clicks = 0;
    menu->setActive(true);
    start->interactable = true;
    engine::SceneObject* added = c.setUp(*this);
    tap(c.down, c.up);
    EXPECT_EQ(clicks, c.clicks) << c.what;
    if (added) {
      // A cover left in place would swallow the presses of the following cases; the step lets the
      // removal take effect.
      world.scene.destroy(added);
      world.step();
    }
  }
}

TEST_F(UiButton, InjectedEventsWaitForTheNextInputStep) {
  pointerDown(kInside);
  // Still false: the press is queued, and only the step hands it to the button.
  EXPECT_FALSE(start->pressed());
  world.step();
  EXPECT_TRUE(start->pressed());
  pointerUp(kInside);
  EXPECT_EQ(clicks, 0);
  world.step();
  EXPECT_FALSE(start->pressed());
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiButton, TheLaterSiblingAndTheHigherCanvasAreOnTop) {
  int underneath = 0, onTop = 0;
  button("Lower", canvas, {500, 300}, {200, 100}, underneath);
  button("Upper", canvas, {550, 300}, {200, 100}, onTop);
  // Lower spans x 500..700 and Upper 550..750, so x 600 lies on both and the later sibling wins.
  tap({600, 350}, {600, 350});
  EXPECT_EQ(underneath, 0);
  EXPECT_EQ(onTop, 1);

  // A canvas made earlier but sorted higher covers this one.
  auto* popup = world.scene.create("Popup").get();
  auto* popupCanvas = popup->addComponent<Canvas>();
  int popupClicks = 0;
  button("Ok", popup, {500, 300}, {300, 100}, popupClicks);
  // Popup was created last, yet at -1 it lies below the fixture's canvas, so Upper gets its second
  // click. At 1 the same tap reaches Ok instead: the sorting order outweighs the order of
  // creation.
  popupCanvas->sortingOrder = -1;
  tap({600, 350}, {600, 350});
  EXPECT_EQ(onTop, 2);
  popupCanvas->sortingOrder = 1;
  tap({600, 350}, {600, 350});
  EXPECT_EQ(onTop, 2);
  EXPECT_EQ(popupClicks, 1);
}

TEST_F(UiButton, AListenerMayRewireTheButtonWhileItRuns) {
  int second = 0;
  start->onClick.add([&] {
    // Removes the fixture's counting listener and the one now running. The click in progress is
    // unaffected; the replacement first runs on the next click.
    start->onClick.clear();
    start->onClick.add([&] { ++second; });
  });
  click("/Canvas/TopMenu/Button1");
  EXPECT_EQ(clicks, 1);  // the first listener still ran, from the list as it was
  EXPECT_EQ(second, 0);
  click("/Canvas/TopMenu/Button1");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(UiButton, EveryHandlerOnThePressedObjectTakesTheEvent) {
  // A pad button reads its own press and release beside the Button; here its press closes the window.
  auto* events = start->object().addComponent<PointerEvents>();
  int downs = 0;
  events->onDown.add([&](const PointerEvent&) {
    ++downs;
    menu->setActive(false);
  });
  // The press hides the menu before the release of the same step is handled, so the button drops
  // its pressed state without a click.
  tap(kInside, kInside);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(clicks, 0);  // the release found the button hidden
  EXPECT_FALSE(start->pressed());
}

}  // namespace
