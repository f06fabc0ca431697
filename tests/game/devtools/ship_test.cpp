// The cannon ship: its batteries fire from their spawn points at most once a period, the forward
// battery never draws cannon 0, the up arrow drives it, and the zoom stops at its limits.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/input/scripted.h"
#include "engine/physics/rigid_body.h"
#include "game/devtools/follow_ship.h"
#include "game/devtools/ship_controller.h"
#include "tests/game/devtools/demo_world.h"

namespace {

using engine::ScriptedInput;

struct Ship : ::testing::Test {
  test::DemoWorld world{"ship"};
  Controller* ship = world.part<Controller>("Ship");

  std::vector<engine::SceneObject*> balls() const {
    std::vector<engine::SceneObject*> out;
    for (const auto& o : world.scene.objects())
      if (o->name() == "Cannon_ball(Clone)" && o->alive()) out.push_back(o.get());
    return out;
  }
  // The names the battery's log lines give, in order.
  static std::vector<std::string> fired(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& e : engine::log::entries())
      if (e.text.rfind(prefix, 0) == 0) out.push_back(e.text.substr(prefix.size()));
    return out;
  }
};

TEST_F(Ship, AHeldKeyFiresItsBatteryOnceAPeriodFromItsSpawnPoints) {
  world.step();
  ScriptedInput::press("z");
  world.step(30);  // a second: ten periods of 0.1 s, and the check when the key went down
  ScriptedInput::release("z");
  world.step(3);
  const auto left = fired("ln_");
  EXPECT_GE(left.size(), 10u);
  EXPECT_LE(left.size(), 11u);
  for (const auto& name : left) EXPECT_TRUE(name == "spawnl" || name == "spawn1l" || name == "spawn2l") << name;
  EXPECT_TRUE(fired("rn_").empty());
  EXPECT_EQ(balls().size(), left.size());

  // Each ball leaves its cannon outwards (to the ship's left) and is gone three seconds on.
  for (auto* ball : balls()) {
    const engine::Vec3 away = ball->transform().position() - world.find("Ship")->transform().position();
    EXPECT_LT(glm::dot(away, world.find("Ship")->transform().right()), -1.5f);
  }
  world.step(95);
  EXPECT_TRUE(balls().empty());
}

TEST_F(Ship, AllThreeBatteriesFireTogetherAndTheForwardOneNeverDrawsZero) {
  world.step();
  for (const char* key : {"z", "x", "c"}) ScriptedInput::press(key);
  world.step(60);
  const auto all = fired("fn_");
  const std::set<std::string> forward(all.begin(), all.end());
  EXPECT_EQ(forward, (std::set<std::string>{"spawn1f", "spawn2f"}));
  const auto right = fired("rn_");
  EXPECT_EQ(std::set<std::string>(right.begin(), right.end()), (std::set<std::string>{"spawn", "spawn1", "spawn2"}));
  EXPECT_EQ(fired("ln_").size(), right.size());
  EXPECT_EQ(fired("ln_").size(), all.size());
}

TEST_F(Ship, TheUpArrowDrivesItForwardUpToItsTopSpeed) {
  world.step();
  ScriptedInput::press("up");
  world.step(60);
  auto* rb = world.find("Ship")->getComponent<engine::RigidBody>();
  const float speed = engine::length(rb->velocity());
  EXPECT_GT(speed, 0.5f);
  EXPECT_GT(glm::dot(rb->velocity(), world.find("Ship")->transform().forward()), speed * 0.9f);
  EXPECT_NEAR(world.find("Ship")->transform().eulerAngles().x, 0, 1e-3f) << "no pitch";
}

TEST_F(Ship, TheZoomStopsAtEitherLimitOnlyTowardsIt) {
  world.step();
  struct Case {
    float height, dist, scroll;
    bool zooms;
  } cases[] = {{8, 8, 1, false}, {8, 8, -1, true}, {16, 16, -1, false}, {16, 16, 1, true}, {14, 10, 1, true}};
  for (const auto& c : cases) {
    ship->maxHeight = c.height;
    ship->maxDist = c.dist;
    ScriptedInput::scroll(c.scroll * 10);  // ten wheel steps: an axis of 1
    world.step();
    const bool zoomed = ship->maxHeight != c.height;
    EXPECT_EQ(zoomed, c.zooms) << c.height << " " << c.scroll;
    if (zoomed) {
      EXPECT_NEAR(ship->maxHeight - c.height, -8 * c.scroll, 1e-3f);
    }
  }
  // The follow camera eases to the wanted height and distance.
  ship->maxHeight = 14;
  ship->maxDist = 10;
  world.step(120);
  EXPECT_NEAR(FollowShip::height, 14, 0.1f);
  EXPECT_NEAR(FollowShip::distance, 10, 0.1f);
}

}  // namespace
