/*
 * Feeds press, move and release sequences to a touch area and checks which events it receives, in
 * what order and with which deltas. The fixture's area covers the left 500 units of the canvas and
 * appends its events to `seen`. Events are queued per pointer id and delivered by world.step();
 * the object that took the press keeps receiving that pointer's events until the release, wherever
 * the pointer goes. The last test takes the same route from the engine's mouse and touch input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/scripted.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/scripted.h"
#include "tests/engine/ui/ui_world.h"

namespace {

using engine::Vec2;
using namespace engine::ui;

struct Seen {
  std::string kind;
  PointerEvent event;
};

class UiPointer : public test::UiWorld {
 public:
  // A touch area on the left of the screen that records every event it takes.
  UiPointer() {
    area = box("TouchArea", canvas, {0, 0}, {500, 720})->addComponent<PointerEvents>();
    record(area->onDown, "down");
    record(area->onUp, "up");
    record(area->onClick, "click");
    record(area->onBeginDrag, "begin");
    record(area->onDrag, "drag");
    record(area->onEndDrag, "end");
  }
  // Stores a copy of the event with its label. The label is kept as a bare pointer, so pass string
  // literals.
  void record(Listeners<const PointerEvent&>& list, const char* kind) {
    list.add([this, kind](const PointerEvent& e) { seen.push_back({kind, e}); });
  }
  std::vector<std::string> kinds() const {
    std::vector<std::string> out;
    for (const auto& s : seen) out.push_back(s.kind);
    return out;
  }

  PointerEvents* area = nullptr;
  std::vector<Seen> seen;
};

TEST_F(UiPointer, DragsArriveInOrderWithTheirDeltas) {
  pointerDown({100, 100}, 3);
  world.step();
  pointerMove({120, 130}, 3);
  world.step();
  pointerMove({125, 130}, 3);
  pointerUp({125, 140}, 3);
  world.step();

  // The move past the threshold gives both begin and drag. The release is 10 units from the last
  // move, so it adds a third drag before up. It still lies on the area, so a click follows, and
  // end comes last.
  EXPECT_EQ(kinds(), (std::vector<std::string>{"down", "begin", "drag", "drag", "drag", "up", "click", "end"}));
  for (const auto& s : seen) EXPECT_EQ(s.event.pointerId, 3) << s.kind;
  EXPECT_EQ(seen[1].event.delta, Vec2(20, 30));  // begin: the move that crossed the threshold
  EXPECT_EQ(seen[2].event.delta, Vec2(20, 30));
  EXPECT_EQ(seen[3].event.delta, Vec2(5, 0));
  EXPECT_EQ(seen[4].event.delta, Vec2(0, 10));  // the release's own movement is a last drag
  EXPECT_EQ(seen[4].event.position, Vec2(125, 140));
  EXPECT_EQ(seen[7].event.position, Vec2(125, 140));
}

TEST_F(UiPointer, AJitterBelowTheThresholdIsStillATap) {
  pointerDown({100, 100});
  // About 2.2 units of travel, too little to begin a drag.
  pointerMove({102, 101});
  pointerUp({102, 101});
  world.step();
  EXPECT_EQ(kinds(), (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(UiPointer, ADragThatLeavesTheAreaStillEndsThere) {
  // A stick must let go when the finger slides off it.
  pointerDown({400, 300});
  pointerMove({900, 300});
  // The area ends at x 500, so up and end still arrive but no click does. The release is where the
  // move ended, so there is no extra drag either.
  pointerUp({900, 300});
  world.step();
  EXPECT_EQ(kinds(), (std::vector<std::string>{"down", "begin", "drag", "up", "end"}));
}

TEST_F(UiPointer, TwoFingersAreTrackedApart) {
  int clicks = 0;
  button("Button1", canvas, {1000, 100}, {100, 100}, clicks);
  pointerDown({100, 100}, 0);  // a thumb on the stick area
  pointerMove({150, 100}, 0);
  pointerDown({1050, 150}, 1);  // the other taps a pad button meanwhile
  pointerUp({1050, 150}, 1);
  world.step();
  EXPECT_EQ(clicks, 1);
  // The other finger's tap leaves no up or click here; this drag is still open.
  EXPECT_EQ(kinds(), (std::vector<std::string>{"down", "begin", "drag"}));
  pointerUp({150, 100}, 0);
  world.step();
  EXPECT_EQ(kinds().back(), "end");
}

TEST_F(UiPointer, BadSequencesAreLoggedAndSurvived) {
  pointerUp({100, 100}, 7);
  world.step();
  EXPECT_TRUE(engine::log::contains("pointer 7 released without a press"));
  EXPECT_TRUE(seen.empty());

  // A second press of a held pointer lets go of the first.
  pointerDown({100, 100});
  pointerDown({200, 200});
  world.step();
  EXPECT_TRUE(engine::log::contains("pressed again without a release"));
  // The second press first closes the old one with an up and a click, both on the area, and then
  // starts afresh.
  EXPECT_EQ(kinds(), (std::vector<std::string>{"down", "up", "click", "down"}));
}

TEST_F(UiPointer, DestroyingTheTargetMidDragEndsItQuietly) {
  pointerDown({100, 100});
  pointerMove({200, 100});
  world.step();
  // `area` must not be used after this. The handlers go with the object, so the move and release
  // below add nothing to seen, not even an end.
  world.scene.destroy(&area->object());
  world.step();
  pointerMove({250, 100});
  pointerUp({250, 100});
  world.step();
  EXPECT_EQ(kinds(), (std::vector<std::string>{"down", "begin", "drag"}));
}

TEST_F(UiPointer, TheMouseAndFingersOfInputReachTheCanvas) {
  engine::ScriptedInput::install(world.app);
  int clicks = 0;
  button("Button1", canvas, {1000, 100}, {100, 100}, clicks);
  // The button lies outside the touch area, so the mouse part adds nothing to the events checked
  // at the end.
  engine::ScriptedInput::setMouse({1050, 150});
  engine::ScriptedInput::pressMouse(0);
  world.step();
  engine::ScriptedInput::releaseMouse(0);
  world.step();
  EXPECT_EQ(clicks, 1);

  engine::ScriptedInput::touchBegin(1, {100, 100});
  world.step();
  // 60 units pass the drag threshold but stay on the area, so the sequence has both a drag and a
  // click.
  engine::ScriptedInput::touchMove(1, {160, 100});
  world.step();
  engine::ScriptedInput::touchEnd(1);
  world.step(2);
  EXPECT_EQ(kinds(), (std::vector<std::string>{"down", "begin", "drag", "up", "click", "end"}));
}

}  // namespace
