// The decal picker's list: the wheel walks its reading line, which chooses a decal and its size.
#include "game/world/decal_picker.h"

#include <gtest/gtest.h>

#include "engine/input/scripted.h"
#include "engine/ui/rect.h"
#include "tests/game/devtools/demo_world.h"

namespace {

using engine::ScriptedInput;

// The choice and the size are static and outlive a test, so they are reset before the first frame,
// which already takes a reading. The world is a member and therefore built before SetUp runs.
struct DecalPicker : ::testing::Test {
  void SetUp() override {
    UIScaller::current.clear();
    UIScaller::DecalSize = 2;
    world.step();
    picker = world.part<UIScaller>("/Canvas");
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->images.size(), 5u);
  }
  void wheel(float steps) {
    ScriptedInput::scroll(steps);
    world.step();
  }
  test::DemoWorld world{"decals"};
  UIScaller* picker = nullptr;
};

TEST_F(DecalPicker, TheWheelWalksTheReadingLineAndTheListEndsHoldIt) {
  // The first reading is entry 0, the list's last image; it keeps the size it had.
  EXPECT_EQ(UIScaller::selected, 0);
  // The list counts backwards through the five images: entry 0 is decal4 and entry 4 is decal0.
  EXPECT_EQ(UIScaller::current, "decal4");
  EXPECT_FLOAT_EQ(UIScaller::DecalSize, 2);
  const struct {
    float steps;
    int selected;
    const char* decal;
    float size;
  } cases[] = {{1, 1, "decal3", 2}, {2, 3, "decal1", 1}, {5, 4, "decal0", 0.5f}, {-10, 0, "decal4", 2.5f}};
  // The cases build on one another: 0 + 1 = 1, 1 + 2 = 3, 3 + 5 stops at the last entry 4, and 4 -
  // 10 stops at 0. Coming back to entry 0 gives its own size 2.5, unlike the first reading.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.steps);
    wheel(k.steps);
    EXPECT_EQ(UIScaller::selected, k.selected);
    EXPECT_EQ(UIScaller::current, k.decal);
    EXPECT_FLOAT_EQ(UIScaller::DecalSize, k.size);
    EXPECT_EQ(picker->lastSelected, k.selected);
  }
}

// The size is written only when the entry changes, so a 7 set from elsewhere outlasts further
// frames. A reading off the list makes the selected entry negative and leaves decal and size
// untouched.
TEST_F(DecalPicker, TheSameEntryKeepsTheChosenSizeAndAReadingOutsideTheListChangesNothing) {
  wheel(2);
  UIScaller::DecalSize = 7;  // set elsewhere since
  world.step(3);
  EXPECT_FLOAT_EQ(UIScaller::DecalSize, 7);
  picker->minY = 10000;  // the reading line far above the list
  UIScaller::current = "chosen";
  world.step();
  EXPECT_LT(UIScaller::selected, 0);
  EXPECT_EQ(UIScaller::current, "chosen");
  EXPECT_FLOAT_EQ(UIScaller::DecalSize, 7);
}

// Mouse button 1 is the right one, so only its indicator may grow, to 1.5 within 30 frames. After
// the release it shrinks gradually: one frame later it is still between 1 and 1.5. The checks read
// x, y and z in turn, so the scaling has to be uniform.
TEST_F(DecalPicker, AnIndicatorGrowsWhileItsButtonIsHeld) {
  engine::SceneObject* right = world.find("/Canvas/RightClick");
  ScriptedInput::pressMouse(1);
  world.step(30);
  EXPECT_NEAR(right->transform().localScale().x, 1.5f, 0.01f);
  EXPECT_FLOAT_EQ(world.find("/Canvas/LeftClick")->transform().localScale().x, 1);
  ScriptedInput::releaseMouse(1);
  world.step();
  const float shrinking = right->transform().localScale().y;
  EXPECT_LT(shrinking, 1.5f);
  EXPECT_GT(shrinking, 1);
  world.step(60);
  EXPECT_NEAR(right->transform().localScale().z, 1, 0.01f);
}

}  // namespace
