// The button panel: a click is a press and a release over one button; a repeat button answers on
// every frame it is held.
#include "engine/ui/immediate_gui.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/scripted.h"
#include "tests/support/engine_world.h"

namespace {

using engine::ScriptedInput;
using engine::Vec2;
using engine::ui::GuiRect;

struct Panel : engine::Behaviour {
  int clicks = 0, held = 0;
  void onGui() override {
    if (engine::ui::guiButton({25, 20, 100, 30}, "Walk")) ++clicks;
    if (engine::ui::guiRepeatButton({25, 480, 100, 30}, "Reset Scene")) ++held;
  }
};

// A point of the panel (y from the top) as the mouse's screen position (y from the bottom).
Vec2 at(float x, float y) { return {x, engine::Input::screenSize().y - y}; }

struct ImmediateGui : ::testing::Test {
  test::EngineWorld world;
  Panel* panel = nullptr;
  ImmediateGui() {
    ScriptedInput::install(world.app);
    panel = world.scene.create("panel")->addComponent<Panel>();
  }
};

TEST_F(ImmediateGui, APressAndReleaseOverAButtonIsOneClick) {
  ScriptedInput::setMouse(at(70, 35));
  ScriptedInput::pressMouse(0);
  world.step();
  EXPECT_EQ(panel->clicks, 0);
  ScriptedInput::releaseMouse(0);
  world.step();
  EXPECT_EQ(panel->clicks, 1);
  world.step(3);
  EXPECT_EQ(panel->clicks, 1);
  ASSERT_EQ(engine::ui::guiDrawn().size(), 2u);
  EXPECT_EQ(engine::ui::guiDrawn()[0].caption, "Walk");
}

TEST_F(ImmediateGui, APressElsewhereOrAReleaseElsewhereIsNoClick) {
  ScriptedInput::setMouse(at(600, 300));
  ScriptedInput::pressMouse(0);
  world.step();
  ScriptedInput::setMouse(at(70, 35));
  ScriptedInput::releaseMouse(0);
  world.step();
  ScriptedInput::pressMouse(0);
  world.step();
  ScriptedInput::setMouse(at(600, 300));
  ScriptedInput::releaseMouse(0);
  world.step();
  EXPECT_EQ(panel->clicks, 0);
}

TEST_F(ImmediateGui, ARepeatButtonAnswersOnEveryFrameItIsHeld) {
  ScriptedInput::setMouse(at(30, 490));
  ScriptedInput::pressMouse(0);
  world.step(3);
  EXPECT_EQ(panel->held, 3);
  EXPECT_TRUE(engine::ui::guiDrawn()[1].held);
  ScriptedInput::setMouse(at(300, 490));  // slid off the button
  world.step();
  EXPECT_EQ(panel->held, 3);
  ScriptedInput::releaseMouse(0);
  world.step(2);
  EXPECT_EQ(panel->held, 3);
}

}  // namespace
