// The keyboard demos: the character's heading, actions, wind vane and follow camera; the car's
// throttle, brakes and wheels.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/input/scripted.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "game/devtools/body_controller.h"
#include "game/devtools/car_controller.h"
#include "tests/game/devtools/demo_world.h"

namespace {

using engine::ScriptedInput;
using engine::Vec3;

// Headings are compared as raw numbers, not as directions: (1, -1) must give -225, though 135
// would point the same way, and straight back must be -180 and not +180. A change that wraps the
// angle into another range fails here even if the character still faces correctly.
TEST(KeyboardCharacter, TheStickSetsItsHeading) {
  struct Case {
    float h, v, heading;
  } cases[] = {{0, 1, 0}, {0, -1, -180}, {1, 0, 90}, {-1, 0, -90}, {1, 1, 45}, {1, -1, -225}};
  for (const auto& c : cases) EXPECT_NEAR(BodyController::heading(c.h, c.v), c.heading, 1e-3f) << c.h << " " << c.v;
}

TEST(KeyboardCharacter, ItWalksItsVaneAlongAndItsActionEndsOnATaggedState) {
  test::DemoWorld world("character");
  world.step(10);
  engine::SceneObject* figure = world.find("Character");
  auto* anim = figure->getComponent<engine::Animator>();
  // Taken before the walk, so that the later check means something: the figure ends beyond x = 2,
  // and a vane that had stayed behind would miss the 0.05 tolerance by far.
  const Vec3 vaneOffset = world.find("Wind")->transform().position() - figure->transform().position();
  ScriptedInput::press("d");
  world.step(30);
  ScriptedInput::release("d");
  EXPECT_FLOAT_EQ(anim->getFloat("Speed"), 1);
  EXPECT_GT(figure->transform().forward().x, 0.95f) << "turned to +90 degrees";
  EXPECT_GT(figure->transform().position().x, 2);
  const Vec3 offsetNow = world.find("Wind")->transform().position() - figure->transform().position();
  EXPECT_NEAR(offsetNow.x, vaneOffset.x, 0.05f) << "the vane is carried along";
  // The key went up after the last of the 30 frames, so the Speed of 1 read above still belongs to
  // a held frame. It takes one more frame for the release to be seen and Speed to fall to 0.
  world.step();
  EXPECT_FLOAT_EQ(anim->getFloat("Speed"), 0);

  ScriptedInput::press("q");
  world.step(10);
  ScriptedInput::release("q");
  EXPECT_NEAR(world.find("Wind")->transform().eulerAngles().y, 10, 0.01f) << "a degree a frame";

  ScriptedInput::tap("2");
  world.step(2);
  EXPECT_EQ(anim->getInteger("Action"), 2);
  world.step(10);
  EXPECT_EQ(anim->getInteger("Action"), 0) << "back to 0 once the tagged action plays";
  EXPECT_TRUE(anim->stateIs("Action2"));
  ScriptedInput::press("space");
  world.step();
  EXPECT_TRUE(anim->getBool("Jump"));

  // The offset is along the world's axes: the figure now faces +x, yet the camera is expected 5 m
  // towards -z and 2 m up, so it follows the position and not the heading. The easing only nears
  // its goal, hence the 200 frames and the tolerance.
  const Vec3 wanted = figure->transform().position() + Vec3(0, 2, -5);
  world.step(200);
  EXPECT_NEAR(engine::distance(world.find("Camera")->transform().position(), wanted), 0, 0.05f)
      << "the follow camera eased in behind";
}

TEST(CarDemo, ThrottleDrivesTheRearWheelsAndLettingGoBrakesOnlyThemKeepingTheirTorque) {
  test::DemoWorld world("car");
  world.step(60);
  auto* car = world.part<CarController>("Car");
  ASSERT_EQ(car->wheels.size(), 4u);
  // The order matters to whoever indexes the list: the visible wheel checked further down is
  // wheels[0] and must be one that steers.
  EXPECT_EQ(car->wheels[0].col.get(), car->WheelColForward[0].get()) << "front wheels first";
  EXPECT_EQ(world.part<engine::RigidBody>("Car")->centreOfMass(), Vec3(0, -0.2f, 0));
  ScriptedInput::press("w");
  ScriptedInput::press("d");
  world.step(60);
  for (const auto& w : car->WheelColBack) EXPECT_FLOAT_EQ(w->motorTorque, 130);
  for (const auto& w : car->WheelColForward) {
    EXPECT_FLOAT_EQ(w->motorTorque, 0);
    EXPECT_FLOAT_EQ(w->steerAngle, 40);
  }
  // Speed is measured along the car's own forward, because with the wheels turned the car no
  // longer points along a fixed world axis.
  EXPECT_GT(glm::dot(world.part<engine::RigidBody>("Car")->velocity(), world.find("Car")->transform().forward()), 0.5f);
  // The visible wheel rolls, steers and sits on the ground.
  const auto& front = car->wheels[0];
  EXPECT_NEAR(front.wheelTransform->transform().localEulerAngles().y, 40, 0.5f);
  // A centre one radius up puts the bottom of the wheel at height 0.
  EXPECT_NEAR(front.wheelTransform->transform().position().y, car->wheelRadius, 0.03f);
  EXPECT_NE(front.rotation, 0);

  // Only the throttle is let go; the steering key stays down. The brake goes on at the rear
  // without clearing the motor torque, so code that reads motorTorque can't take a non-zero value
  // to mean the throttle is pressed.
  ScriptedInput::release("w");
  world.step(2);
  for (const auto& w : car->WheelColBack) {
    EXPECT_FLOAT_EQ(w->brakeTorque, 50);
    EXPECT_FLOAT_EQ(w->motorTorque, 130) << "braking leaves the motor torque as it was";
  }
  for (const auto& w : car->WheelColForward) EXPECT_FLOAT_EQ(w->brakeTorque, 0);
}

}  // namespace
