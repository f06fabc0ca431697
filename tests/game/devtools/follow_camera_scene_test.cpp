// The follow camera in a scene without a director: it follows the doll and reads the named axes.
#include <gtest/gtest.h>

#include "engine/input/scripted.h"
#include "game/player/fps_camera.h"
#include "game/scene/authoring.h"
#include "tests/game/devtools/demo_world.h"

namespace {

using engine::ScriptedInput;
using engine::Vec3;

// Two seconds to settle, two of walking and two to come to rest, so the distances are measured
// once the camera has caught up. The pivot is expected 5 cm above the head, with the camera behind
// it and within 3 m.
TEST(FollowCameraScene, TheCameraFollowsTheDollsHeadAsItWalks) {
  test::DemoWorld world("followcam");
  auto* cam = world.part<FPScamera>("Camera");
  ASSERT_NE(cam, nullptr);
  // All three are dereferenced below, so a missing one ends the test here.
  ASSERT_TRUE(cam->targetChara && cam->Head && cam->target);
  EXPECT_EQ(cam->targetChara->name(), "f02_h_ragdoll");
  world.step(60);
  ScriptedInput::press("w");
  world.step(60);
  ScriptedInput::release("w");
  world.step(60);
  const Vec3 head = cam->Head->transform().position();
  EXPECT_GT(cam->targetChara->transform().position().z, 3) << "the doll walked";
  EXPECT_LT(engine::distance(cam->target->transform().position(), head + Vec3(0, 0.05f, 0)), 1e-3f);
  EXPECT_LT(engine::distance(cam->transform().position(), head), 3) << "the camera came along";
  EXPECT_LT(cam->transform().position().z, head.z) << "from behind";
}

TEST(FollowCameraScene, TheArrowsTurnThePivotAndAHiddenHeadDrawsTheCameraIn) {
  test::DemoWorld world("followcam");
  auto* cam = world.part<FPScamera>("Camera");
  ASSERT_NE(cam, nullptr);
  world.step(30);
  const float yaw = cam->target->transform().eulerAngles().y;
  ScriptedInput::press("right");
  world.step();
  ScriptedInput::release("right");
  // A single frame with the arrow down turns the pivot by 4 degrees.
  EXPECT_NEAR(cam->target->transform().eulerAngles().y, yaw + 4, 0.1f);
  // The turn sets the timer to 5 s, and the same frame already takes off its own 0.033334 s.
  EXPECT_FLOAT_EQ(cam->freeTimer, 5 - test::DemoWorld::kFrameMicros / 1e6f);
  world.step(30);
  EXPECT_FLOAT_EQ(cam->focus, 1);
  // Without a director the count of blocked frames stays as it is; only the focus follows the view.
  const engine::Transform& pivot = cam->target->transform();
  // The slab is centred 1.5 m behind the pivot and turned with it. Being 1 m thick, it fills the
  // stretch from 1 to 2 m and so comes between the head and the camera, which drops the focus
  // below 1.
  auto* wall = world.scene.create("Hiding", pivot.position() - pivot.forward() * 1.5f).get();
  wall->transform().setRotation(pivot.rotation());
  ::scene::box(world.scene, "Slab", wall, Vec3(0), Vec3(4, 4, 1), nullptr, ::scene::Solid::Blocker);
  world.step(5);
  EXPECT_LT(cam->focus, 1);
  EXPECT_EQ(cam->NGcount, 0);
}

}  // namespace
