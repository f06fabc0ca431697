// What stands between a camera and the one it follows is drawn see-through; walls, what stands aside
// and the followed one's own parts are drawn as they are.
#include "engine/render/occluder_fade.h"

#include "engine/render/mesh_renderer.h"
#include "tests/engine/render/offscreen_frame.h"

namespace {

using engine::Vec3;
using engine::Vec4;
using namespace engine::render;

const Vec3 kRed(1, 0, 0), kGreen(0, 1, 0), kBlack(0, 0, 0);

class OccluderFade : public test::OffscreenFrame {
 protected:
  void SetUp() override {
    test::OffscreenFrame::SetUp();
    RenderSettings::addSky("Dark", {Vec4(kBlack, 1), Vec4(kBlack, 1), Vec4(kBlack, 1)});
    RenderSettings::setSky("Dark");
    camera = addCamera();
    followed = addBox(Vec3(0, 0, 8), unlit("Green", kGreen), 1, "Player");
  }
  Vec3 seen(const Vec3& at) { return frame().atScreen(camera->worldToScreen(at)); }
  void followThePlayer() { occluder_fade::follow(*camera, &followed->object(), Vec3(0, 0, 8)); }
  void TearDown() override {
    if (camera) occluder_fade::stop(*camera);
  }

  Camera* camera = nullptr;
  MeshRenderer* followed = nullptr;
};

TEST_F(OccluderFade, APropOnTheSightLineIsSeenThroughOnlyWhileTheCameraFollows) {
  addBox(Vec3(0, 0, 4), unlit("Orange", kRed), 0.5f, "Bollard");
  EXPECT_TRUE(test::near(seen(Vec3(0, 0, 4)), kRed)) << "nobody is followed yet";
  followThePlayer();
  const Vec3 through = seen(Vec3(0, 0, 4));
  EXPECT_GT(through.g, 0.5f) << "the player shows through the bollard";
  EXPECT_GT(through.r, 0.1f) << "the bollard is still there, faded";
  occluder_fade::stop(*camera);
  EXPECT_TRUE(test::near(seen(Vec3(0, 0, 4)), kRed));
}

TEST_F(OccluderFade, WallsPropsAsideAndTheFollowedOnesOwnPartsStayAsTheyAre) {
  followThePlayer();
  // A prop beside the sight line, a wall across it, a part of the player in front of the player.
  addBox(Vec3(1.5f, 0, 6), unlit("Red", kRed), 0.5f, "Aside");
  EXPECT_TRUE(test::near(seen(Vec3(1.5f, 0, 6)), kRed));
  addBox(Vec3(0, 0, 6.5f), unlit("Skin", kRed), 0.3f, "Hand", &followed->object());
  EXPECT_TRUE(test::near(seen(Vec3(0, 0, 6.5f)), kRed));
  addBox(Vec3(0, 0, 5), unlit("Brick", kRed), 2 * occluder_fade::kMaxRadius, "Wall");
  EXPECT_TRUE(test::near(seen(Vec3(0, 0, 5)), kRed));
}

TEST_F(OccluderFade, TheFadedCopyKeepsInStepWithItsMaterial) {
  Material* own = unlit("Tinted", kRed);
  Material* copy = occluder_fade::faded(*own);
  EXPECT_EQ(occluder_fade::faded(*own), copy);
  EXPECT_TRUE(copy->transparent());
  own->setColour(Vec4(kGreen, 1));
  occluder_fade::faded(*own);
  EXPECT_FLOAT_EQ(copy->colour().g, 1);
  EXPECT_FLOAT_EQ(copy->colour().a, occluder_fade::kAlpha);
  EXPECT_TRUE(copy->unlit());
  EXPECT_FALSE(own->transparent());
}

}  // namespace
