// Dragging the rope's end and the bear with the mouse, the bear hung on the rope, and the button
// back to the game.
#include <gtest/gtest.h>

#include "engine/input/scripted.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/scripted.h"
#include "game/devtools/bear_control.h"
#include "game/devtools/rope_controller.h"
#include "game/scene/world.h"
#include "tests/game/devtools/demo_world.h"

namespace {

using engine::ScriptedInput;
using engine::Vec2;
using engine::Vec3;

struct RopeAndBear : ::testing::Test {
  test::DemoWorld world{"rope"};
  // One frame runs before each test so that the scene's objects have started before the pointer is
  // aimed through the camera.
  RopeAndBear() { world.step(); }

  // Puts the mouse where the camera sees p, so that a ray cast back through the pointer passes
  // through that point. The depth is dropped, and the drag finds it again from its plane.
  void pointAt(const Vec3& p) {
    const Vec3 s = engine::render::Camera::main()->worldToScreen(p);
    ScriptedInput::setMouse(Vec2(s.x, s.y));
  }
  Vec3 at(const char* path) const { return world.find(path)->transform().position(); }
};

TEST_F(RopeAndBear, APressOnTheHandleDragsTheRopeEndAlongThePlaneAndTheBearHangsOnIt) {
  auto* rope = world.part<RopeController>("RopeEnd");
  const Vec3 start = at("RopeEnd");
  pointAt(start);
  ScriptedInput::pressMouse(0);
  world.step();
  EXPECT_TRUE(rope->cached);
  EXPECT_EQ(at("RopeEnd"), start) << "the first frame of a drag only records the point";
  const Vec3 grabbed = rope->pos;
  EXPECT_NEAR(grabbed.y, 0.6f, 0.01f);

  const Vec3 target = grabbed + Vec3(1.5f, 0, 1);
  pointAt(target);
  world.step();
  // The end moves by the change of the point on the plane and does not jump to the pointer, so the
  // gap between the two at the moment of the grab is kept.
  EXPECT_NEAR(engine::distance(at("RopeEnd"), start + (rope->pos - grabbed)), 0, 1e-3f);
  EXPECT_NEAR(engine::distance(rope->pos, target), 0, 0.02f);
  EXPECT_NEAR(engine::distance(at("Bear"), at("RopeEnd") + Vec3(0, -0.6f, 0)), 0, 1e-4f);

  ScriptedInput::releaseMouse(0);
  world.step();
  EXPECT_FALSE(rope->cached);
  // Both points are cleared on release, so the next drag starts by recording afresh and not with a
  // leap from the old place.
  EXPECT_EQ(rope->pos, Vec3(0));
  EXPECT_EQ(rope->prevPos, Vec3(0));
  const Vec3 left = at("RopeEnd");
  pointAt(target + Vec3(1, 0, 0));
  world.step();
  EXPECT_EQ(at("RopeEnd"), left);
}

TEST_F(RopeAndBear, TheBearFloatsWhileDraggedNeverBelowTheFloorLineThenDriftsUntilItTouches) {
  auto* bear = world.part<BearControl>("Bear2");
  auto* rb = world.part<engine::RigidBody>("Bear2");
  world.frameMicros = 20'000;  // one physics step a frame: the step sees the mouse of the frame before
  world.step(30);              // it settles on the floor
  pointAt(at("Bear2") + Vec3(0, 0.15f, 0));
  ScriptedInput::pressMouse(0);
  world.step();
  EXPECT_FALSE(rb->useGravity());
  // Dragging along a plane at -1 asks for a height below the floor, which the bear must refuse by
  // stopping at kLowest. Two frames are needed because the physics step reads the mouse of the
  // frame before.
  world.find("DragPlane")->transform().setPosition(Vec3(0, -1, 0));  // a plane below the floor
  pointAt(Vec3(1, -1, 0));
  world.step(2);
  EXPECT_FLOAT_EQ(bear->prevPos.y, BearControl::kLowest) << "where the drag put it, before the floor pushed back";

  world.find("DragPlane")->transform().setPosition(Vec3(0, 0.6f, 0));
  // Even steps of 0.3 m make the one-frame lag harmless: whether the last step saw 1.0 to 1.3 or
  // 1.3 to 1.6, its displacement is 0.3.
  for (float x : {1.0f, 1.3f, 1.6f}) {
    pointAt(Vec3(x, 0.6f, 0));
    world.step();
  }
  EXPECT_NEAR(bear->v.x, 0.3f, 0.01f) << "the last step's displacement";
  ScriptedInput::releaseMouse(0);
  world.step();
  EXPECT_TRUE(rb->useGravity());
  world.step(3);
  // The pointer stopped at x = 1.6, and two further steps of 0.3 already reach 2.2, so the bear
  // must have kept its last displacement after the release.
  EXPECT_GT(at("Bear2").x, 2.2f) << "it drifts on as it falls";
  world.step(60);
  EXPECT_EQ(bear->v, Vec3(0)) << "it stopped drifting when it touched the floor";
}

TEST_F(RopeAndBear, TheButtonGoesBackToTheGamesOwnScene) {
  // The game's templates are registered before the step that performs the reload. The click itself
  // only sets the request, which is why the scene is looked at after a step.
  registerTemplates();
  EXPECT_TRUE(engine::ui::click("/Canvas/Back"));
  EXPECT_TRUE(world.scene.reloadRequested());
  world.step();
  EXPECT_NE(world.find("/Main"), nullptr);
  EXPECT_EQ(world.find("Bear2"), nullptr);
}

}  // namespace
