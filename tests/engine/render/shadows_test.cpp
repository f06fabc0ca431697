// The sun's hard shadows: a box over the ground shades the ground under it only when the sun casts
// shadows, and the map stays put in the world as the camera moves.
#include <cmath>

#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shadow_map.h"
#include "tests/engine/render/offscreen_frame.h"

namespace {

using engine::Vec3;
using engine::Vec4;
using namespace engine::render;

constexpr float kAmbient = 0.2f;

class Shadows : public test::OffscreenFrame {
 protected:
  void SetUp() override {
    OffscreenFrame::SetUp();
    if (IsSkipped()) return;
    camera = addCamera(Vec3(0, 3, 0), engine::lookRotation(Vec3(0, -3, 5)));
    camera->setClearMode(ClearMode::SolidColour);
    camera->setBackground(Vec4(0, 0, 0, 1));
    RenderSettings::setAmbientSource(AmbientSource::Flat);
    RenderSettings::setAmbient(Vec4(kAmbient, kAmbient, kAmbient, 1));
    world.scene.create("Ground", Vec3(0, 0, 5))
        ->addComponent<MeshRenderer>(primitive(Primitive::Plane), Materials::create("Ground", Vec4(1)));
    box = world.scene.create("Box", Vec3(0, 2, 5));
    box->addComponent<MeshRenderer>(primitive(Primitive::Box), Materials::create("Box", Vec4(0.5f, 0.5f, 1, 1)));
    auto sunObject = world.scene.create("Sun");
    sun = sunObject->addComponent<Light>(LightKind::Directional);
    sun->setColour(Vec4(1));
    sun->setIntensity(0.7f);
  }

  Camera* camera = nullptr;
  engine::Ref<engine::SceneObject> box;
  Light* sun = nullptr;
};

// Brightness of the ground under the box (where the sun, through the box, meets the ground) and of
// open ground beside it.
struct Ground {
  float underBox, open;
};

TEST_F(Shadows, TheBoxShadesTheGroundUnderItOnlyWhenTheSunCastsShadows) {
  struct Case {
    const char* sunFrom;
    Vec3 shining;
  };
  // Straight down is the case where the sun's view cannot take the world's up as its own.
  for (const Case& c : {Case{"the side", Vec3(1, -2, 0)}, Case{"overhead", Vec3(0, -1, 0)}}) {
    SCOPED_TRACE(c.sunFrom);
    sun->transform().setRotation(engine::lookRotation(engine::normalized(c.shining), engine::vec3::forward));
    const Vec3 shadowAt = box->transform().position() + c.shining * (2 / -c.shining.y);
    const Vec3 openAt(-2, 0, 6);
    ASSERT_GT(camera->worldToScreen(shadowAt).z, 0);
    const auto ground = [&](LightShadows s) {
      sun->setShadows(s);
      const test::Image image = frame();
      return Ground{image.atScreen(camera->worldToScreen(shadowAt)).r, image.atScreen(camera->worldToScreen(openAt)).r};
    };

    const Ground none = ground(LightShadows::None);
    const Ground hard = ground(LightShadows::Hard);
    const Ground noneAgain = ground(LightShadows::None);
    // Without shadows the ground under the box is lit as the open ground is.
    EXPECT_NEAR(none.underBox, none.open, 0.02f);
    EXPECT_GT(none.underBox, kAmbient + 0.3f);
    // With them the box keeps the sun off it, and only off it.
    EXPECT_NEAR(hard.underBox, kAmbient, 0.03f);
    EXPECT_NEAR(hard.open, none.open, 0.02f);
    EXPECT_NEAR(noneAgain.underBox, none.underBox, 0.01f);
  }
}

TEST_F(Shadows, ABoxTheCameraDoesNotSeeStillShadesTheGroundItSees) {
  box->transform().setPosition(Vec3(0, 6, 0.5f));
  ASSERT_LT(camera->worldToScreen(box->transform().position()).z, -0.9f) << "the box is to be behind the camera";
  sun->transform().setRotation(engine::lookRotation(engine::normalized(Vec3(0, -2, 1))));
  const Vec3 shadowAt = camera->worldToScreen(Vec3(0, 0, 3.5f));
  sun->setShadows(LightShadows::None);
  const float lit = frame().atScreen(shadowAt).r;
  sun->setShadows(LightShadows::Hard);
  EXPECT_NEAR(frame().atScreen(shadowAt).r, kAmbient, 0.03f);
  EXPECT_GT(lit, kAmbient + 0.3f);
}

TEST_F(Shadows, TheLitFacesOfTheBoxDoNotShadeThemselves) {
  sun->transform().setRotation(engine::lookRotation(engine::normalized(Vec3(-1, -2, 1))));
  // The box's top and the face turned to the camera are in the sun.
  const Vec3 top = box->transform().position() + Vec3(0, 0.5f, 0);
  const Vec3 front = box->transform().position() + Vec3(0, 0, -0.5f);
  sun->setShadows(LightShadows::None);
  const test::Image plain = frame();
  sun->setShadows(LightShadows::Hard);
  const test::Image shaded = frame();
  for (const Vec3& p : {top, front}) {
    const Vec3 at = camera->worldToScreen(p);
    EXPECT_NEAR(shaded.atScreen(at).b, plain.atScreen(at).b, 0.02f);
  }
}

TEST(ShadowView, MovesInWholeTexelsAndKeepsItsSizeAsTheCameraTurns) {
  test::EngineWorld world;
  auto o = world.scene.create("Camera");
  auto* camera = o->addComponent<Camera>();
  const Vec3 sun = engine::normalized(Vec3(1, -2, 0.5f));
  // Where a fixed point falls in the map, in texels.
  const auto texel = [&](const ShadowView& v) {
    const Vec4 p = v.mapMatrix * Vec4(3, 0, 7, 1);
    return engine::Vec2(p.x, p.y) * static_cast<float>(kShadowMapSize);
  };
  const ShadowView start = fitShadowView(*camera, 16 / 9.0f, sun);
  EXPECT_LT(start.texelSize, 0.1f) << "hard shadows of a person need texels under a tenth of a metre";
  for (float step : {0.013f, 0.4f, 5.7f}) {
    o->transform().setPosition(Vec3(step, step * 0.3f, -step));
    o->transform().setRotation(engine::euler(10 * step, 20 * step, 0));
    const ShadowView moved = fitShadowView(*camera, 16 / 9.0f, sun);
    EXPECT_FLOAT_EQ(moved.texelSize, start.texelSize);
    const engine::Vec2 shift = texel(moved) - texel(start);
    EXPECT_NEAR(shift.x, std::round(shift.x), 0.01f) << step;
    EXPECT_NEAR(shift.y, std::round(shift.y), 0.01f) << step;
  }
}

}  // namespace
