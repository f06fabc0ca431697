// A four-wheeled body on the ground: it rests on its springs, drives, brakes and steers.
#include "engine/physics/wheel_collider.h"

#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::Vec3;
using engine::WheelCollider;

// A car whose wheels are child objects under its one rigid body. The constructor runs no steps, so
// a test that needs the car at rest must step first.
struct WheelTest : test::PhysicsTest {
  engine::SceneObject* car = nullptr;
  engine::RigidBody* rb = nullptr;
  std::vector<WheelCollider*> wheels;  // front left, front right, back left, back right

  WheelTest() {
    box("Ground", Vec3(0, -0.5f, 0), Vec3(200, 1, 200));
    car = box("Car", Vec3(0, 1, 0), Vec3(1.6f, 0.5f, 3));
    rb = body(car);
    rb->setMass(400);
    for (Vec3 at :
         {Vec3(-0.8f, -0.3f, 1.1f), Vec3(0.8f, -0.3f, 1.1f), Vec3(-0.8f, -0.3f, -1.1f), Vec3(0.8f, -0.3f, -1.1f)}) {
      auto w = world.scene.create("Wheel", &*car);
      w->transform().setLocalPosition(at);
      auto* wheel = w->addComponent<WheelCollider>();
      wheel->radius = 0.38f;
      wheel->spring = 20000;
      wheel->damper = 1500;
      wheels.push_back(wheel);
    }
  }
  // Steers the front pair and drives or brakes the back pair, relying on the order of wheels. Each
  // call overwrites all three settings, so drive(0, 200, 0) also cuts the motor.
  void drive(float torque, float brake, float steer) {
    for (int i = 0; i < 4; ++i) {
      wheels[i]->steerAngle = i < 2 ? steer : 0;
      wheels[i]->motorTorque = i < 2 ? 0 : torque;
      wheels[i]->brakeTorque = i < 2 ? 0 : brake;
    }
  }
  float forwardSpeed() const { return glm::dot(rb->velocity(), car->transform().forward()); }
};

TEST_F(WheelTest, ItRestsOnItsSpringsAboveTheGround) {
  steps(150);
  for (auto* w : wheels) {
    EXPECT_TRUE(w->isGrounded());
    engine::WheelHit hit;
    ASSERT_TRUE(w->groundHit(hit));
    EXPECT_NEAR(hit.point.y, 0, 0.01f);
    // A quarter of the weight is 400 * 9.81 / 4 = 981, so forces from 881 to 1081 pass.
    EXPECT_NEAR(hit.force, 400 * 9.81f / 4, 100) << "each holds up a quarter of the body";
  }
  EXPECT_NEAR(rb->velocity().y, 0, 0.05f);
  // The position is the centre of a box 0.5 high, so subtracting 0.25 gives its underside.
  EXPECT_GT(car->transform().position().y - 0.25f, 0.05f) << "the chassis hangs clear of the ground";
  EXPECT_NEAR(car->transform().up().y, 1, 0.01f);
}

TEST_F(WheelTest, TorqueDrivesItForwardAndTheBrakesStopIt) {
  steps(100);
  drive(130, 0, 0);
  steps(150);
  EXPECT_GT(forwardSpeed(), 1);
  EXPECT_GT(wheels[2]->rpm(), 10);
  EXPECT_NEAR(rb->velocity().x, 0, 0.05f) << "it runs straight";
  drive(0, 200, 0);
  steps(150);
  // Bounded on both sides, as the speed is signed: braking must not push the car backwards either.
  EXPECT_NEAR(forwardSpeed(), 0, 0.05f);
}

TEST_F(WheelTest, SteeredFrontWheelsTurnIt) {
  steps(100);
  drive(130, 0, 30);
  steps(100);
  const Vec3 heading = car->transform().forward();
  // The car starts facing +z; 0.2 sideways means a turn of at least about 12 degrees.
  EXPECT_GT(heading.x, 0.2f) << "turned right by a positive steering angle";
  EXPECT_GT(heading.z, 0);
}

TEST_F(WheelTest, AWheelOffTheGroundHangsFree) {
  // The wheels are children and rise with the car to about y = 9.7.
  car->transform().setPosition(Vec3(0, 10, 0));
  steps(1);
  for (auto* w : wheels) EXPECT_FALSE(w->isGrounded());
  engine::WheelHit hit;
  EXPECT_FALSE(wheels[0]->groundHit(hit));
}

}  // namespace
