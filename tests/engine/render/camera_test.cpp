// Projection to the screen and the choice of the main camera, without a window.
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "tests/support/engine_world.h"

namespace {

using engine::Vec3;
using engine::Vec4;
using engine::render::Camera;

TEST(RenderCamera, WorldToScreenFollowsTheLeftHandedView) {
  test::EngineWorld world;
  auto* camera = world.scene.create("Camera")->addComponent<Camera>();
  // No window: the default 1280x720 screen.
  struct Case {
    Vec3 world;
    Vec3 expectedSign;  // of (x - centre, y - centre, z)
  };
  const Case cases[] = {
      {{0, 0, 10}, {0, 0, 1}},    // straight ahead: the centre
      {{1, 0, 10}, {1, 0, 1}},    // +x is right
      {{0, 1, 10}, {0, 1, 1}},    // +y is up
      {{0, 0, -10}, {0, 0, -1}},  // behind
  };
  for (const Case& c : cases) {
    const Vec3 p = camera->worldToScreen(c.world);
    const Vec3 offset(p.x - 640, p.y - 360, p.z);
    for (int axis = 0; axis < 3; ++axis) {
      if (c.expectedSign[axis] == 0) EXPECT_NEAR(offset[axis], 0, 0.01f) << axis;
      else
        EXPECT_GT(offset[axis] * c.expectedSign[axis], 0) << axis;
    }
  }
  EXPECT_NEAR(camera->worldToScreen(Vec3(0, 0, 10)).z, 10, 1e-4f);

  // A quarter turn about y looks along +x.
  camera->transform().setEulerAngles(Vec3(0, 90, 0));
  EXPECT_NEAR(camera->worldToScreen(Vec3(10, 0, 0)).x, 640, 0.01f);

  // The top edge of a 60 degree view at distance d is d * tan(30) up.
  camera->transform().setEulerAngles(Vec3(0));
  EXPECT_NEAR(camera->worldToScreen(Vec3(0, 10 * std::tan(30 * engine::kDeg2Rad), 10)).y, 720, 0.5f);
}

TEST(RenderCamera, NearPlaneRadiusHoldsEveryCornerOfTheNearPlane) {
  test::EngineWorld world;
  auto* camera = world.scene.create("Camera", Vec3(2, 1, -3))->addComponent<Camera>();
  camera->transform().setEulerAngles(Vec3(20, 30, 0));
  for (float fov : {40.0f, 60.0f}) {
    SCOPED_TRACE(fov);
    camera->setFieldOfView(fov);
    const Vec3 eye = camera->transform().position();
    const engine::Mat4 toWorld = glm::inverse(camera->projection(1280.0f / 720.0f) * camera->view());
    for (float x : {-1.0f, 1.0f})
      for (float y : {-1.0f, 1.0f}) {
        const Vec4 corner = toWorld * Vec4(x, y, -1, 1);
        EXPECT_NEAR(engine::distance(Vec3(corner) / corner.w, eye), camera->nearPlaneRadius(), 1e-3f);
      }
    EXPECT_GT(camera->nearPlaneRadius(), camera->nearClip());
  }
}

TEST(RenderCamera, MainCameraIsTheFirstTaggedOneElseTheFirstEnabled) {
  test::EngineWorld world;
  EXPECT_EQ(Camera::main(), nullptr);
  auto* first = world.scene.create("A")->addComponent<Camera>();
  auto tagged = world.scene.create("B");
  tagged->setTag("MainCamera");
  auto* second = tagged->addComponent<Camera>();
  EXPECT_EQ(Camera::main(), second);
  second->setEnabled(false);
  EXPECT_EQ(Camera::main(), first);
  world.scene.destroy(&first->object());
  world.step();
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST(RenderCamera, ViewportRectsInPixels) {
  test::EngineWorld world;
  auto* camera = world.scene.create("Camera")->addComponent<Camera>();
  camera->setRect(Vec4(0.5f, 0, 0.5f, 1));
  const auto r = camera->pixelRect(1280, 720);
  EXPECT_EQ(r.x, 640);
  EXPECT_EQ(r.width, 640);
  EXPECT_EQ(r.height, 720);
  camera->setRect(Vec4(0.8f, -1, 0.5f, 3));  // clamped to the screen
  const auto c = camera->pixelRect(1000, 500);
  EXPECT_EQ(c.x + c.width, 1000);
  EXPECT_EQ(c.y, 0);
  EXPECT_EQ(c.height, 500);
}

}  // namespace
