// Objects that face the camera, the renderer kept for the shader switch, the looped sound channel and
// the director's floating texts.
#include "game/ui/display_behaviours.h"

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/point.h"
#include "tests/game/director/director_fixture.h"
#include "tests/support/engine_world.h"

namespace {

using engine::Vec3;

// A bare engine world without a director: one camera at (0, 0, -5), tagged so that it counts as
// the main camera. Each test adds the object it needs.
struct FacingCamera : ::testing::Test {
  test::EngineWorld world;
  engine::SceneObject* cameraObject = nullptr;
  void SetUp() override {
    cameraObject = world.scene.create("Main Camera", Vec3(0, 0, -5)).get();
    cameraObject->setTag("MainCamera");
    cameraObject->addComponent<engine::render::Camera>();
  }
  // Where the object's forward axis points, as a unit vector.
  static Vec3 forward(const engine::SceneObject& o) { return o.transform().rotation() * Vec3(0, 0, 1); }
  // The two objects must stand at different points, since a vector of length zero has no direction
  // to normalise.
  static Vec3 towards(const engine::SceneObject& from, const engine::SceneObject& to) {
    return glm::normalize(to.transform().position() - from.transform().position());
  }
};

TEST_F(FacingCamera, AnObjectTurnsToTheMainCameraEveryFrame) {
  auto* look = world.scene.create("Sign", Vec3(3, 0, 0))->addComponent<LookAtCamera>();
  world.step();
  EXPECT_EQ(look->lookAtCamera.get(), cameraObject->getComponent<engine::render::Camera>());
  // The dot product of two unit vectors is 1 when they point the same way; a tolerance of 1e-4
  // allows an error of about 0.8 degrees.
  EXPECT_NEAR(glm::dot(forward(look->object()), towards(look->object(), *cameraObject)), 1, 1e-4);
  // Now the camera lies straight along z from the sign, so the wanted direction changes from about
  // (-0.51, 0, -0.86) to (0, 0, 1), and a sign that turned just once would fail.
  cameraObject->transform().setPosition(Vec3(3, 0, 8));
  world.step();
  EXPECT_NEAR(glm::dot(forward(look->object()), towards(look->object(), *cameraObject)), 1, 1e-4);
}

TEST_F(FacingCamera, TurningOnlyOnAwakeKeepsTheFirstFramesDirection) {
  auto o = world.scene.create("Sign", Vec3(3, 0, 0));
  // Switched off while the component is added, so that lookOnlyOnAwake is already set when the
  // object wakes.
  o->setActive(false);
  auto* look = o->addComponent<LookAtCamera>();
  look->lookOnlyOnAwake = true;
  o->setActive(true);
  world.step();
  const Vec3 first = forward(*o);
  EXPECT_NEAR(glm::dot(first, towards(*o, *cameraObject)), 1, 1e-4);
  // From here the camera lies in a quite different direction: had the sign followed it, the dot
  // product with the first direction would be about -0.18 and not 1.
  cameraObject->transform().setPosition(Vec3(-6, 2, 8));
  world.step(3);
  EXPECT_NEAR(glm::dot(forward(*o), first), 1, 1e-5);
}

TEST_F(FacingCamera, TheShaderSwitchKeepsItsObjectsRenderer) {
  auto o = world.scene.create("Wall");
  auto* mesh = o->addComponent<engine::render::MeshRenderer>();
  auto* lod = o->addComponent<LODshader>();
  world.step();
  // The switch has found the renderer on its own object by the end of the first step; nothing
  // hands it over.
  EXPECT_EQ(lod->rend.get(), mesh);
}

class DirectorSounds : public test::DirectorTest {};

TEST_F(DirectorSounds, TheLoopChannelStartsItsClipAgainFromTheBeginningAndStops) {
  start();
  ASSERT_TRUE(main->audioSource2);
  engine::Audio::clearPlays();
  main->playSoundLoop2("steps");
  // The same clip again while it is still looping: the call must start it anew and not be skipped,
  // which is why two plays are expected.
  main->playSoundLoop2("steps");
  int plays = 0;
  for (const auto& p : engine::Audio::plays()) plays += p.clip == "steps" && p.loop;
  EXPECT_EQ(plays, 2);
  EXPECT_TRUE(main->audioSource2->loop());
  EXPECT_TRUE(main->audioSource2->isPlaying());
  main->stopSound2();
  EXPECT_FALSE(main->audioSource2->isPlaying());
}

TEST_F(DirectorSounds, FloatingTextsAtOnePointLandWithinATenthOfAMetreOnEachAxis) {
  start();
  const Vec3 at(10, 2, 30);
  Main::pointText("+1", engine::Vec4(1, 0, 0, 1), at);
  Main::pointText("+2", engine::Vec4(0, 1, 0, 1), at);
  std::vector<point*> texts;
  // The name keeps to the copies that pointText made. They are expected in the order they were
  // made, so texts[0] is the "+1".
  for (const auto& o : world->scene.objects())
    if (auto* p = o->getComponent<point>(); p && o->name() == "point(Clone)") texts.push_back(p);
  ASSERT_EQ(texts.size(), 2u);
  for (auto* p : texts) {
    const Vec3 d = p->transform().position() - at;
    // The limit holds for each axis by itself, so a text may be up to about 0.17 m away in a
    // straight line. The extra 1e-5 leaves room for float rounding at coordinates around 30.
    EXPECT_LE(std::max({std::abs(d.x), std::abs(d.y), std::abs(d.z)}), 0.1f + 1e-5f);
  }
  EXPECT_EQ(texts[0]->text, "+1");
  EXPECT_EQ(texts[1]->col, engine::Vec4(0, 1, 0, 1));
  // Both were asked for at the same point, so the offset has to differ from text to text or they
  // would cover each other.
  EXPECT_NE(texts[0]->transform().position(), texts[1]->transform().position());
}

}  // namespace
