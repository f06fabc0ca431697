// The ray through a screen point goes back through the point it came from.
#include "engine/render/screen_ray.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "tests/support/engine_world.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Goes from pixel to ray and back to pixel. The camera is moved and turned, so an error in either
// transform can't hide behind an identity pose.
TEST(ScreenRay, ARayProjectsBackOntoItsScreenPoint) {
  test::EngineWorld world;
  auto cam = world.scene.create("Camera", Vec3(1, 2, -5));
  cam->transform().setEulerAngles(Vec3(20, 30, 0));
  auto* camera = cam->addComponent<engine::render::Camera>();
  for (Vec2 p : {Vec2(640, 360), Vec2(0, 0), Vec2(1200, 100), Vec2(300, 700)}) {
    const auto ray = engine::render::screenPointToRay(*camera, p);
    EXPECT_NEAR(engine::length(ray.direction), 1, 1e-4f);
    // The distance of 25 is arbitrary, since every point along the ray must project onto the same
    // pixel.
    const Vec3 back = camera->worldToScreen(ray.at(25));
    EXPECT_NEAR(back.x, p.x, 0.05f);
    EXPECT_NEAR(back.y, p.y, 0.05f);
    EXPECT_GT(back.z, 0);
  }
  // With no window the screen counts as 1280 by 720, making this its centre.
  const auto centre = engine::render::screenPointToRay(*camera, Vec2(640, 360));
  EXPECT_NEAR(engine::distance(centre.direction, cam->transform().forward()), 0, 1e-4f);
}

}  // namespace
