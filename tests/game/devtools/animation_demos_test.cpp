// The animation demos: the button panel plays its captions and resets while held, and the animation
// buttons play both models and their faces.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/input/scripted.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/scripted.h"
#include "game/devtools/anim_control_panel.h"
#include "game/devtools/animation_buttons.h"
#include "tests/game/devtools/demo_world.h"

namespace {

using engine::ScriptedInput;
using engine::Vec2;
using engine::Vec3;

// The first frame runs in the constructor, so the panel has been drawn and the models have started
// before a test body looks at them.
struct AnimationDemos : ::testing::Test {
  test::DemoWorld world{"animation"};
  AnimationDemos() { world.step(); }

  // A click on the panel at a point laid out from the top-left corner.
  void clickPanel(float x, float y) {
    // The panel measures down from the top and the mouse up from the bottom, so y is flipped.
    // Moving, pressing and releasing get a frame each, so that the panel sees every stage of the
    // click.
    ScriptedInput::setMouse(Vec2(x, engine::Input::screenSize().y - y));
    world.step();
    ScriptedInput::pressMouse(0);
    world.step();
    ScriptedInput::releaseMouse(0);
    world.step();
  }
  // Dereferences without a check, so it is only for a scene that holds KHGirl with an animator.
  engine::Animator& fighter() const { return *world.part<engine::Animator>("KHGirl"); }
};

TEST_F(AnimationDemos, ThePanelPlaysItsCaptionsAndResetsWhileHeld) {
  EXPECT_EQ(world.find("KHGirl")->transform().position(), Vec3(0)) << "the fighter starts at the origin";
  ASSERT_EQ(engine::ui::guiDrawn().size(), 12u);
  EXPECT_EQ(engine::ui::guiDrawn().back().caption, "Idle1");
  clickPanel(60, 75);  // "Run" at y 60
  EXPECT_TRUE(fighter().stateIs("Run"));
  clickPanel(60, 395);  // "B_Attack" at y 380
  EXPECT_TRUE(fighter().stateIs("B_Attack"));

  engine::SceneObject* cam = world.find("Main Camera");
  const Vec3 home = cam->transform().position();
  // Camera and fighter are both moved away first; otherwise the reset would have nothing to undo.
  cam->transform().setPosition(home + Vec3(3, 1, 0));
  world.find("KHGirl")->transform().setPosition(Vec3(4, 0, 4));
  ScriptedInput::setMouse(Vec2(60, engine::Input::screenSize().y - 490));  // "Reset Scene"
  // The button stays down for both frames, as the reset acts while it is held and needs no
  // release.
  ScriptedInput::pressMouse(0);
  world.step(2);
  EXPECT_EQ(cam->transform().position(), home);
  EXPECT_EQ(world.find("KHGirl")->transform().position(), Vec3(0));
  EXPECT_TRUE(fighter().stateIs("Idle"));
}

// One click has to reach both models on two layers: the body pose on the base layer and the
// matching face on layer 1.
TEST_F(AnimationDemos, TheButtonsPlayBothModelsAndTheirFaces) {
  EXPECT_TRUE(engine::log::contains("Buttons_functions: anim is \"ModelA\""));
  EXPECT_TRUE(engine::ui::click("/Canvas/Tpose"));
  for (const char* model : {"ModelA", "ModelB"}) {
    auto* a = world.part<engine::Animator>(model);
    EXPECT_TRUE(a->stateIs("Tpose")) << model;
    EXPECT_TRUE(a->stateIs("Tpose Facial", 1)) << model;
  }
  // An unknown name must leave the running pose alone, so the model is still in Tpose afterwards.
  world.part<Buttons_functions>("Buttons")->RunAnimaton("Dance");
  EXPECT_TRUE(world.part<engine::Animator>("ModelA")->stateIs("Tpose")) << "any other name plays nothing";
}

}  // namespace
