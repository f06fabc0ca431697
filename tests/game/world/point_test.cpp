// The floating text: it shows its text and colour, rises 0.15 m a second facing away from the camera
// (so the camera reads it) and goes about 3.3 s after it was made.
#include "game/world/point.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "tests/support/world_test.h"

namespace {

using engine::Vec3;

class FloatingText : public test::GameTest {
 protected:
  void makeWorld() override { buildWorld(1); }
};

TEST_F(FloatingText, RisesFacingAwayFromTheCameraAndGoesAfterItsLife) {
  auto made = engine::Templates::create("point", Vec3(-100, 2, 40));
  ASSERT_TRUE(made);
  point* p = made->getComponent<point>();
  ASSERT_TRUE(p);
  p->text = "+10 情绪";
  p->col = engine::Vec4(1, 0.5f, 0.5f, 1);
  world->step();
  const auto* shown = made->getComponent<engine::render::WorldText>();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->text(), "+10 情绪");
  EXPECT_EQ(shown->colour(), p->col);
  EXPECT_LT(engine::distance(made->transform().position(), Vec3(-100, 2, 40)), 0.2f) << "a small random offset";

  const Vec3 start = made->transform().position();
  world->step(30);
  const Vec3 now = made->transform().position();
  EXPECT_NEAR(now.y - start.y, 0.15f, 0.01f);
  EXPECT_FLOAT_EQ(now.x, start.x);
  ASSERT_TRUE(p->mainCameraTransform);
  const Vec3 away = engine::normalized(now - p->mainCameraTransform->transform().position());
  EXPECT_GT(glm::dot(made->transform().forward(), away), 0.999f);

  world->step(66);  // 3.23 s in all
  EXPECT_TRUE(made);
  world->step(6);
  EXPECT_FALSE(made);
}

}  // namespace
