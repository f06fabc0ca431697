// The view-distance slider of the settings menu: how far the main camera sees, its label and the two
// stored values.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/store/prefs.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "game/player/camera_far_clip.h"
#include "tests/support/world_test.h"

namespace {

// The far clip runs in a straight line from 20 m at slider 0 to 150 m at slider 1, as 20 + 130 *
// value. The expected distances below follow from that: 0.5 gives 85 and 0.3 gives 59.
class ViewDistance : public test::GameTest {
 protected:
  // The slider sets itself up the first time the settings menu shows.
  void openSettings(float storedSlider = -1) {
    // Stored before the menu first shows, because that is when the slider reads it. A negative
    // argument stores nothing.
    if (storedSlider >= 0) engine::Prefs::setFloat("ScrollbarVale", storedSlider);
    buildWorld(1);
    world->find("/Canvas")->child("SetupMenu")->setActive(true);
    world->step();
    slider = world->find("/Canvas/SetupMenu/ViewDistance");
    ASSERT_NE(slider, nullptr);
    clip = slider->getComponent<CameraFarClip>();
    ASSERT_NE(clip, nullptr);
  }
  float farClip() { return world->find("/Camera")->getComponent<engine::render::Camera>()->farClip(); }
  std::string label() {
    return world->find("/Canvas/SetupMenu/ViewDistanceText")->getComponent<engine::ui::Text>()->text();
  }
  engine::ui::Scrollbar& bar() { return *slider->getComponent<engine::ui::Scrollbar>(); }

  // Both are filled by openSettings() and point into the world it built, so they have to be
  // fetched again after a new one is made.
  engine::SceneObject* slider = nullptr;
  CameraFarClip* clip = nullptr;
};

TEST_F(ViewDistance, TheSliderSetsTheFarClipTheLabelAndBothStoredValues) {
  openSettings();
  bar().setValue(0.5f);
  EXPECT_FLOAT_EQ(farClip(), 85);
  EXPECT_EQ(label(), "相机视距：85");
  EXPECT_FLOAT_EQ(engine::Prefs::getFloat("CameraFarClip"), 85);
  EXPECT_FLOAT_EQ(engine::Prefs::getFloat("ScrollbarVale"), 0.5f);
}

TEST_F(ViewDistance, TheLabelShowsTheWholeMetres) {
  openSettings();
  // The mapping turned round: the slider value that gives 87.4 m. The camera keeps the fraction
  // and the label drops it.
  clip->UpdateCameraDistance((87.4f - 20) / 130);
  EXPECT_NEAR(farClip(), 87.4f, 1e-3f);
  EXPECT_EQ(label(), "相机视距：87");
}

TEST_F(ViewDistance, ASliderNeverStoredOrStoredAtZeroStartsAtTheFarthest) {
  // The case with nothing stored comes first, because each pass ends with 1 in the store. The
  // second pass then overwrites that with 0.
  for (float stored : {-1.0f, 0.0f}) {
    SCOPED_TRACE(stored);
    freshWorld();
    openSettings(stored);
    EXPECT_FLOAT_EQ(farClip(), 150);
    EXPECT_FLOAT_EQ(bar().value(), 1);
    EXPECT_EQ(label(), "相机视距：150");
    EXPECT_FLOAT_EQ(engine::Prefs::getFloat("ScrollbarVale"), 1);
  }
}

TEST_F(ViewDistance, AStoredSliderIsAppliedAndPutBackOnTheSlider) {
  openSettings(0.3f);
  EXPECT_FLOAT_EQ(farClip(), 59);
  EXPECT_FLOAT_EQ(bar().value(), 0.3f);
  EXPECT_EQ(label(), "相机视距：59");
}

TEST_F(ViewDistance, AValueOutsideTheSliderIsHeldToItsEnds) {
  openSettings();
  clip->UpdateCameraDistance(2);
  EXPECT_FLOAT_EQ(farClip(), 150);
  // The store gets the held value, not the 2 that was passed in.
  EXPECT_FLOAT_EQ(engine::Prefs::getFloat("ScrollbarVale"), 1);
  clip->UpdateCameraDistance(-1);
  EXPECT_FLOAT_EQ(farClip(), 20);
  EXPECT_FLOAT_EQ(engine::Prefs::getFloat("ScrollbarVale"), 0);
}

TEST_F(ViewDistance, WithoutAMainCameraNothingChanges) {
  openSettings(0.3f);
  clip->targetCamera = nullptr;
  // 0.9 would give 137 m, yet neither the store nor the label may move.
  clip->UpdateCameraDistance(0.9f);
  EXPECT_FLOAT_EQ(engine::Prefs::getFloat("ScrollbarVale"), 0.3f);
  EXPECT_EQ(label(), "相机视距：59");
}

TEST_F(ViewDistance, TheStoredDistanceReachesTheCameraWhenTheDirectorIsCreated) {
  openSettings();
  bar().setValue(0.5f);
  // The rebuilt scene has not had its settings menu opened by the test, so the 85 m must come from
  // the stored distance. farClip() looks the camera up anew and so reads the new one.
  world->scene.requestReload();
  world->step();
  EXPECT_FLOAT_EQ(farClip(), 85);
}

}  // namespace
