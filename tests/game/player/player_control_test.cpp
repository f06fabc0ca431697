#include <cmath>

#include "engine/input/scripted.h"
#include "engine/physics/colliders.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/player/orbit_camera.h"
#include "game/vocab/clock_time.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::ScriptedInput;
using engine::Vec3;

constexpr float kFrame = test::GameWorld::kFrameMicros * 1e-6f;

float horizontalDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

class PlayerControl : public PlayerWorld {};

TEST_F(PlayerControl, WalkingSpeedFollowsStickPressureAndHunger) {
  const struct {
    float x, y, hungry, speed;
  } cases[] = {{0, 1, 50, 3}, {0, 1, 91, 2.1f}, {1, 1, 50, 6}, {0, 1, 89.5f, 3}};  // walking itself adds hunger
  Character& p = playerInTheOpen();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " hunger " + std::to_string(c.hungry));
    p.transform().setPosition(Vec3(-92, 0, -45));
    p.hungry = c.hungry;
    ScriptedInput::setAxis("Horizontal", c.x);
    ScriptedInput::setAxis("Vertical", c.y);
    step();
    const Vec3 from = p.transform().position();
    p.hungry = c.hungry;
    step(3);
    EXPECT_NEAR(p.speed, c.speed, 1e-3);
    EXPECT_NEAR(horizontalDistance(from, p.transform().position()), 1.5f * c.speed * 3 * kFrame, 0.03f);
  }
}

TEST_F(PlayerControl, FirstPersonSidewaysStickTurnsWithoutWalking) {
  Character& p = playerInTheOpen();
  main->env1.Fps = true;
  ScriptedInput::setAxis("Horizontal", 1);
  ScriptedInput::setAxis("Vertical", 0.2f);
  step();
  const Vec3 from = p.transform().position();
  const float yaw = p.transform().eulerAngles().y;
  step(3);
  EXPECT_NEAR(engine::deltaAngle(yaw, p.transform().eulerAngles().y), 90 * 3 * kFrame, 0.05f);
  EXPECT_LT(horizontalDistance(from, p.transform().position()), 1e-3);
}

TEST_F(PlayerControl, NothingMovesAfterTheGameIsOver) {
  Character& p = playerInTheOpen();
  Main::isGameOver = true;
  ScriptedInput::setAxis("Vertical", 1);
  step(3);
  const Vec3 from = p.transform().position();
  step(3);
  EXPECT_LT(horizontalDistance(from, p.transform().position()), 1e-4);
}

TEST_F(PlayerControl, WalkingTiresAndHungersFasterAtMealtimes) {
  Character& p = playerInTheOpen();
  const float pressure = std::sqrt(2.0f / 3.0f);  // speed 2
  ScriptedInput::setAxis("Vertical", pressure);
  main->datetime = at(11, 30);
  for (float hungerFrom : {40.0f, 39.0f}) {
    p.hungry = hungerFrom;
    p.power = 100;
    step(30);
    const float perSecond = hungerFrom >= 40 ? 0.2f : 0.1f;
    EXPECT_NEAR(p.hungry - hungerFrom, perSecond * 30 * kFrame, 0.01f) << hungerFrom;
    // Walking costs 0.6 a second; the needs step gives 0.1 a second back to everyone awake.
    EXPECT_NEAR(100 - p.power, (0.6f - 0.1f) * 30 * kFrame, 0.01f);
  }
}

class OrbitCamera : public PlayerWorld {
 protected:
  TPSCamera& camera() { return *world->find("/Camera")->getComponent<TPSCamera>(); }
  void enterPlay() {
    main->isTopMenu = false;
    main->loadComplete = true;
    // The phone frame the director binds when it is created.
    if (!main->SmartPhoneFrame) main->SmartPhoneFrame = playScreen("SmartPhone")->getComponent<engine::ui::Image>();
  }
};

TEST_F(OrbitCamera, OrbitsThreeMetresBehindAndPullsInFrontOfWalls) {
  Character& p = playerInTheOpen();
  enterPlay();
  ASSERT_TRUE(main->SmartPhoneFrame);
  step();
  TPSCamera& cam = camera();
  const Vec3 aim = p.transform().position() + cam.Offset;
  EXPECT_NEAR(engine::distance(cam.target->transform().position(), aim), 3, 1e-3);

  // A wall 1.5 m behind the aim point, in the orbit's way; a broom there would not count.
  const Vec3 behind = aim + engine::euler(cam.verticalAngle, cam.horizontalAngle, 0) * Vec3(0, 0, -1.5f);
  engine::SceneObject* wall = world->scene.create("Wall", behind).get();
  wall->transform().setRotation(cam.target->transform().rotation());
  wall->addComponent<engine::BoxCollider>()->setSize(Vec3(4, 4, 0.2f));
  step(2);
  const float pulledIn = engine::distance(cam.target->transform().position(), p.transform().position() + cam.Offset);
  EXPECT_NEAR(pulledIn, 1.4f, 0.05f);
  wall->setName("Broom");
  step();
  EXPECT_NEAR(engine::distance(cam.target->transform().position(), p.transform().position() + cam.Offset), 3, 1e-3);
}

TEST_F(OrbitCamera, ZeroCameraDistanceSitsAtTheHead) {
  Character& p = playerInTheOpen();
  enterPlay();
  main->cameraDistance = 0;
  step(2);
  ASSERT_TRUE(p.playerHead);
  EXPECT_LT(engine::distance(camera().transform().position(), p.playerHead->transform().position()), 1e-3);
}

TEST_F(OrbitCamera, PhotoBoothPutsThePivotInFrontOfThePlayer) {
  Character& p = playerInTheOpen();
  enterPlay();
  main->inPrecra = true;
  step(2);
  TPSCamera& cam = camera();
  EXPECT_FLOAT_EQ(cam.distance, -2);
  const Vec3 aim = p.transform().position() + cam.Offset;
  const Vec3 front = engine::euler(cam.verticalAngle, cam.horizontalAngle, 0) * Vec3(0, 0, 2);
  EXPECT_LT(engine::distance(cam.target->transform().position(), aim + front), 1e-3);
  main->inPrecra = false;
}

}  // namespace
}  // namespace test
