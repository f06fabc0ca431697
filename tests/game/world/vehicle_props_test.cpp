// The ski board under the player, the parked bicycle's turning wheel and the cones the scooter and the
// jeep knock away.
#include <cmath>
#include <string>

#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/world/bike_tear.h"
#include "game/world/get_attacked.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::Vec3;

// The ski tests call onPhysicsStep themselves, so exactly one push acts per call and its effect
// can be worked out by hand.
class VehicleProps : public PlayerWorld {
 protected:
  // A board in the open with the player standing on it, the camera looking north.
  engine::RigidBody& boardUnder(Character& p) {
    auto board = world->scene.create("skiBoard", Vec3(-92, 0.5f, -45));
    auto* rb = board->addComponent<engine::RigidBody>();
    // Without gravity the board's velocity changes through the push alone.
    rb->setUseGravity(false);
    p.transform().setParent(&board->transform(), false);
    // Off the centre on purpose: the physics step has to bring the player back to the board's
    // origin.
    p.transform().setLocalPosition(Vec3(0.2f, 0.1f, 0));
    p.isSki = true;
    p.skiRb = rb;
    p.cameraTransform->transform().setRotation(engine::kIdentity);
    return *rb;
  }
};

TEST_F(VehicleProps, TheSkiBoardIsPushedHardFromASlowStartAndGentlyAtSpeed) {
  const float step = engine::Time::physicsStep();
  // The rows fit a speed of 3.5 times the stick squared, so 2.9 / 3.5 under the root gives 2.9.
  // From 3 upward the speed becomes the full 3.5. The push factor is 16 while the board is slower
  // than 5, and 3.5 from 5 on.
  const struct {
    float stick;  // straight ahead
    float boardSpeed, speed, push;
  } cases[] = {
      {1, 0, 3.5f, 16},
      {std::sqrt(2.9f / 3.5f), 0, 2.9f, 16},
      {std::sqrt(3.0f / 3.5f), 0, 3.5f, 16},
      {1, 4.9f, 3.5f, 16},
      {1, 5, 3.5f, 3.5f},
  };
  Character& p = playerInTheOpen();
  engine::RigidBody& board = boardUnder(p);
  for (const auto& c : cases) {
    SCOPED_TRACE("stick " + std::to_string(c.stick) + ", board at " + std::to_string(c.boardSpeed));
    // One board serves all rows, so the turn and velocity left by the row before must be cleared.
    board.transform().setRotation(engine::kIdentity);
    board.setVelocity(Vec3(0, 0, c.boardSpeed));
    p.ax = 0;
    p.ay = c.stick;
    p.onPhysicsStep();
    EXPECT_NEAR(p.speed, c.speed, 1e-4f);
    // From rest with a full stick the gain is 3.5 * 16 = 56 times the step; at a board speed of 5
    // it is 3.5 * 3.5 = 12.25 times the step.
    EXPECT_NEAR(board.velocity().z - c.boardSpeed, c.speed * c.push * step, 1e-3f);
    EXPECT_EQ(p.transform().localPosition(), Vec3(0));
  }
}

TEST_F(VehicleProps, WithTheStickReleasedTheBoardOnlyStopsSpinning) {
  Character& p = playerInTheOpen();
  engine::RigidBody& board = boardUnder(p);
  board.setVelocity(Vec3(1, 0, 2));
  board.setAngularVelocity(Vec3(0, 3, 0));
  p.isJump = true;
  p.ax = p.ay = 0;
  p.onPhysicsStep();
  EXPECT_EQ(board.velocity(), Vec3(1, 0, 2));
  EXPECT_EQ(board.angularVelocity(), Vec3(0));
  EXPECT_FALSE(p.isJump);
  EXPECT_EQ(p.transform().localPosition(), Vec3(0));
}

TEST_F(VehicleProps, TheSkiBoardTurnsTowardTheStickSeenFromTheCamera) {
  Character& p = playerInTheOpen();
  engine::RigidBody& board = boardUnder(p);
  p.cameraTransform->transform().setRotation(engine::euler(0, 90, 0));
  p.ax = 0;
  p.ay = 1;
  // The board turns a little with each call, so it takes many to come round to the camera's 90
  // degrees.
  for (int i = 0; i < 200; ++i) p.onPhysicsStep();
  EXPECT_NEAR(engine::deltaAngle(board.transform().eulerAngles().y, 90), 0, 1);
}

TEST_F(VehicleProps, TheParkedBicyclesWheelTurnsFasterEverySecondAndWraps) {
  engine::SceneObject* bike = world->find("/mountine_bike");
  ASSERT_NE(bike, nullptr);
  bikeTear& tear = *bike->getComponent<bikeTear>();
  // The wheel, pedal and handle are looked at only after a first frame has run.
  step();
  ASSERT_TRUE(tear.zenrin && tear.pedal && tear.handle);
  const float before = tear.angle;
  step(30);
  // The angle grows by about 0.01 a frame. It is the number of degrees the wheel turns in each
  // frame, which is why the wheel speeds up: at 40 a single frame turns it by 40 degrees.
  EXPECT_NEAR(tear.angle - before, 0.3f, 0.01f);

  tear.angle = 40;
  const engine::Quat wheel = tear.zenrin->transform().localRotation();
  const engine::Quat handle = tear.handle->transform().localRotation();
  step();
  EXPECT_NEAR(engine::angle(wheel, tear.zenrin->transform().localRotation()), 40, 0.1f);
  EXPECT_EQ(tear.handle->transform().localRotation(), handle);
  // One more frame's growth carries this past 360, and the angle starts again near 0.
  tear.angle = 359.999f;
  step();
  EXPECT_LT(tear.angle, 1);
}

TEST_F(VehicleProps, OnlyTheScooterAndTheJeepKnockTheConesAway) {
  const struct {
    const char* vehicle;
    float impulse;
  } cases[] = {{"/Mobiles/Vespa", 150}, {"/Mobiles/Jeep", 200}, {"/Mobiles/Car", 0}, {"/Mobiles/Bike", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.vehicle);
    freshWorld();
    step();
    engine::SceneObject* cone = world->find("/Cones")->children().front();
    auto& rb = *cone->getComponent<engine::RigidBody>();
    // From rest, the velocity after the hit is the impulse divided by the mass.
    rb.setVelocity(Vec3(0));
    engine::SceneObject* vehicle = world->find(c.vehicle);
    const Vec3 away = engine::normalized(cone->transform().position() - vehicle->transform().position());
    cone->getComponent<getAttacked>()->onTriggerEnter(*vehicle->getComponent<engine::CharacterController>());
    const Vec3 v = rb.velocity();
    EXPECT_NEAR(engine::length(v), c.impulse / rb.mass(), 1e-3f);
    // A cone that was not hit has no velocity and so no direction to compare.
    if (c.impulse > 0) {
      EXPECT_NEAR(engine::angle(v, away), 0, 0.1f);
    }
  }
}

}  // namespace
}  // namespace test
