// The keyboard mover walks and turns its block by the two axes.
#include "game/devtools/keyboard_mover.h"

#include <gtest/gtest.h>

#include "engine/input/scripted.h"
#include "tests/game/devtools/demo_world.h"

namespace {

using engine::ScriptedInput;
using engine::Vec3;

TEST(KeyboardMover, TheAxesWalkAndTurnTheBlock) {
  test::DemoWorld world("ragdoll");
  world.step();
  engine::SceneObject* block = world.find("Mover");
  const Vec3 start = block->transform().position();
  ScriptedInput::press("w");
  ScriptedInput::press("d");
  // At about a thirtieth of a second a frame, 30 frames make one second, so the rates can be read
  // directly as 10 degrees and 3 metres.
  world.step(30);
  auto* mover = block->getComponent<Player>();
  EXPECT_FLOAT_EQ(mover->ay, 1);
  EXPECT_FLOAT_EQ(mover->ax, 1);
  EXPECT_NEAR(block->transform().eulerAngles().y, 10, 0.01f) << "ten degrees a second";
  EXPECT_NEAR(engine::distance(block->transform().position(), start), 3, 0.01f) << "three metres a second";
  // The search takes part of a name ("Mov" finds "Mover") and tests the object it starts from as
  // well.
  EXPECT_EQ(Player::FindDeep(*block, "Mov"), block);
}

}  // namespace
