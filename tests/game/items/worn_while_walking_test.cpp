#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/input/scripted.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::ScriptedInput;
using engine::Vec3;

class WornWhileWalking : public PlayerWorld {};

// Whatever the player wears on the head, it walks as far as bare-headed: a worn thing never stops
// its own wearer.
TEST_F(WornWhileWalking, HeadwearNeverHoldsThePlayerBack) {
  Character& p = playerInTheOpen();
  auto walk = [&] {
    p.transform().setPosition(Vec3(-92, 0, -45));
    p.hungry = 50;
    ScriptedInput::setAxis("Vertical", 1);
    step();
    const Vec3 from = p.transform().position();
    step(6);
    ScriptedInput::setAxis("Vertical", 0);
    const Vec3 to = p.transform().position();
    return std::hypot(to.x - from.x, to.z - from.z);
  };
  const float bare = walk();
  ASSERT_GT(bare, 0.5f);
  for (const char* worn : {"hats/CapHat", "hats/crown", "Velmora/Soldier_helmet", "Neko01", "Velmora/healthMask"}) {
    SCOPED_TRACE(worn);
    ASSERT_TRUE(p.wearNew(worn));
    EXPECT_NEAR(walk(), bare, 0.05f);
  }
}

}  // namespace
}  // namespace test
