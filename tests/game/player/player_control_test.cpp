#include <cmath>
#include <string>
#include <vector>

#include "engine/input/scripted.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/player/orbit_camera.h"
#include "game/vocab/clock_time.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::Quat;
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

// Full stick in every direction: the player walks where the stick points as seen from the camera, at
// full pace, whatever the camera's turn; in the first-person view it walks where it faces.
TEST_F(PlayerControl, WalksWhereTheStickPointsAtEveryFacingAndCameraTurn) {
  struct Case {
    bool firstPerson;
    float cameraYaw, stickOrFacing;  // the stick's direction in the third-person view, the facing in the first
  };
  std::vector<Case> cases;
  for (float facing = 0; facing < 360; facing += 45) cases.push_back({true, 0, facing});
  for (float yaw : {0.0f, 120.0f, 240.0f})
    for (float stick = 0; stick < 360; stick += 45) cases.push_back({false, yaw, stick});
  Character& p = playerInTheOpen();
  ASSERT_TRUE(p.cameraTransform);
  for (const Case& c : cases) {
    SCOPED_TRACE((c.firstPerson ? "first person, facing " : "camera " + std::to_string(c.cameraYaw) + ", stick ") +
                 std::to_string(c.stickOrFacing));
    main->env1.Fps = c.firstPerson;
    p.cameraTransform->transform().setRotation(engine::euler(0, c.cameraYaw, 0));
    p.transform().setPosition(Vec3(-92, 0, -45));
    const float a = c.stickOrFacing * engine::kDeg2Rad;
    p.transform().setRotation(engine::euler(0, c.firstPerson ? c.stickOrFacing : 0, 0));
    ScriptedInput::setAxis("Horizontal", c.firstPerson ? 0 : std::sin(a));
    ScriptedInput::setAxis("Vertical", c.firstPerson ? 1 : std::cos(a));
    step(2);
    const Vec3 from = p.transform().position();
    constexpr int kFrames = 15;
    step(kFrames);
    const Vec3 moved = p.transform().position() - from;
    const float heading = std::atan2(moved.x, moved.z) * engine::kRad2Deg;
    const float expected = c.firstPerson ? c.stickOrFacing : c.cameraYaw + c.stickOrFacing;
    EXPECT_NEAR(engine::deltaAngle(expected, heading), 0, 1);
    EXPECT_NEAR(std::hypot(moved.x, moved.z) / (kFrames * kFrame), c.firstPerson ? 3 : 4.5f, 0.05f);
  }
  ScriptedInput::setAxis("Horizontal", 0);
  ScriptedInput::setAxis("Vertical", 0);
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

  // A wall whose face stands 1.4 m behind the aim point, in the orbit's way; a broom there would not count.
  const Vec3 behind = aim + engine::euler(cam.verticalAngle, cam.horizontalAngle, 0) * Vec3(0, 0, -1.5f);
  engine::SceneObject* wall = world->scene.create("Wall", behind).get();
  wall->transform().setRotation(cam.target->transform().rotation());
  wall->addComponent<engine::BoxCollider>()->setSize(Vec3(4, 4, 0.2f));
  step(2);
  // The pivot stops where the eye's near plane just clears the face.
  const float clear = 1.4f - cam.cam->nearPlaneRadius();
  EXPECT_NEAR(engine::distance(cam.target->transform().position(), p.transform().position() + cam.Offset), clear,
              0.05f);
  wall->setName("Broom");
  step();
  EXPECT_NEAR(engine::distance(cam.target->transform().position(), p.transform().position() + cam.Offset), 3, 1e-3);

  // A chair back whose top lies just under the sight line hides nothing and cuts no near plane.
  engine::destroy(wall);
  const Vec3 under = aim + engine::euler(cam.verticalAngle, cam.horizontalAngle, 0) * Vec3(0, 0, -1.5f);
  world->scene.create("Chair", under - Vec3(0, 0.3f, 0))
      ->addComponent<engine::BoxCollider>()
      ->setSize(Vec3(1, 0.5f, 0.2f));
  step(2);
  EXPECT_NEAR(engine::distance(cam.target->transform().position(), p.transform().position() + cam.Offset), 3, 1e-3);

  // Nor does a wall along the sight line a little to its side, as in a narrow passage, nor one just
  // behind the orbit's end: the eye's near plane lies ahead of it, toward the player.
  const Quat orbit = engine::euler(cam.verticalAngle, cam.horizontalAngle, 0);
  engine::SceneObject* side = world->scene.create("Wall", aim + orbit * Vec3(0.45f, 0, -1.5f)).get();
  side->transform().setRotation(orbit);
  side->addComponent<engine::BoxCollider>()->setSize(Vec3(0.2f, 4, 3));
  step(2);
  EXPECT_NEAR(engine::distance(cam.target->transform().position(), p.transform().position() + cam.Offset), 3, 1e-3);
  const Vec3 beyond = aim + engine::euler(cam.verticalAngle, cam.horizontalAngle, 0) * Vec3(0, 0, -3.3f);
  engine::SceneObject* back = world->scene.create("Wall", beyond).get();
  back->transform().setRotation(cam.target->transform().rotation());
  back->addComponent<engine::BoxCollider>()->setSize(Vec3(4, 4, 0.2f));
  step(2);
  EXPECT_NEAR(engine::distance(cam.target->transform().position(), p.transform().position() + cam.Offset), 3, 1e-3);
}

// The eye blends toward its pivot over a second or so; from wherever it comes, it never stands in or
// behind the wall the pivot stopped at, nor under the ground when the player is looked at from below.
TEST_F(OrbitCamera, TheEyeNeverStandsInAWallOrUnderTheGround) {
  Character& p = playerInTheOpen();
  enterPlay();
  step();
  TPSCamera& cam = camera();
  const float nearPlane = cam.cam->nearPlaneRadius();
  const Vec3 aim = p.transform().position() + cam.Offset;
  const Vec3 back = engine::euler(cam.verticalAngle, cam.horizontalAngle, 0) * Vec3(0, 0, -1);
  engine::SceneObject* wall = world->scene.create("Wall", aim + back * 1.5f).get();
  wall->transform().setRotation(cam.target->transform().rotation());
  wall->addComponent<engine::BoxCollider>()->setSize(Vec3(4, 4, 0.2f));
  cam.transform().setPosition(aim + back * 3.0f);  // behind the wall, where it stood before the wall came
  for (int i = 0; i < 30; ++i) {
    step();
    EXPECT_LE(glm::dot(cam.transform().position() - aim, back), 1.4f - nearPlane + 0.01f) << "frame " << i;
  }

  engine::destroy(wall);
  cam.verticalAngle = -60;  // the lowest the orbit goes: looking up at the player from below
  for (int i = 0; i < 60; ++i) {
    step();
    EXPECT_GE(cam.transform().position().y, p.transform().position().y + nearPlane - 0.01f) << "frame " << i;
  }
  EXPECT_FLOAT_EQ(cam.verticalAngle, -60);
  EXPECT_FLOAT_EQ(cam.distance, 3);
}

// After a warp the view starts afresh behind the player, wherever the player now faces, instead of
// gliding in from the old place through whatever lies between.
TEST_F(OrbitCamera, AfterAWarpTheEyeStandsBehindThePlayerAtOnce) {
  Character& p = playerInTheOpen();
  enterPlay();
  step(2);
  TPSCamera& cam = camera();
  const auto behindThePlayer = [&] {
    const Vec3 aim = p.transform().position() + cam.Offset;
    const Vec3 eye = cam.transform().position();
    EXPECT_NEAR(engine::distance(eye, aim), 3, 0.05f);
    EXPECT_GT(glm::dot(p.transform().forward(), engine::normalized(aim - eye)), 0.9f);
  };
  for (const float yaw : {90.0f, 180.0f, 300.0f}) {
    SCOPED_TRACE(yaw);
    p.transform().setRotation(engine::euler(0, yaw, 0));
    main->warp(&p, p.transform().position() + Vec3(30, 0, 10));
    ++main->playerWarps;  // as the move menu counts its warps
    step();
    behindThePlayer();
  }
}

// A dead player's body lies on the ground, on its back or face down; the view of it never rolls, in
// the orbit nor in first person, which takes the body's own turn.
TEST_F(OrbitCamera, TheCamerasUpStaysUpAfterDeath) {
  Character& p = playerInTheOpen();
  enterPlay();
  step(2);
  p.kill(Vec3(0, 0, 1), 10, 0);
  for (const bool firstPerson : {false, true}) {
    SCOPED_TRACE(firstPerson ? "first person" : "orbit");
    main->env1.Fps = firstPerson;
    for (const Vec3 lying : {Vec3(180, 0, 0), Vec3(90, 30, 0), Vec3(0, 0, 120)}) {
      p.transform().setRotation(engine::euler(lying));
      step(30);
      EXPECT_GT(camera().transform().up().y, 0.0f)
          << "upside down, lying at " << lying.x << ", " << lying.y << ", " << lying.z;
      EXPECT_NEAR(glm::dot(camera().transform().right(), engine::vec3::up), 0, 1e-3f) << "the view rolled";
    }
  }
  main->env1.Fps = false;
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
