// Driving the ridden vehicle: it turns toward the stick as seen from the camera (two-wheelers leaning
// into the turn), speeds up with stick pressure against friction up to its own top speed, keeps the
// yacht on the sea, flies the helicopter up and down on the shoulder buttons, lets land vehicles settle
// under a small gravity and turns the wheels, pedals and rotors.
#include <array>
#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/player/animator_params.h"
#include "game/vocab/vehicles.h"

using engine::Vec3;

namespace {

struct Handling {
  float topSpeed;
  float lean;  // roll per unit of lean into a turn
};

constexpr std::array<Handling, vehicle::count> kHandling{{
    {3.5f, 20},  // bicycle
    {5, 20},     // scooter
    {5, 0},      // yacht
    {6, 0},      // jeep
    {4, 0},      // helicopter
    {6, 0},      // car
    {6, 30},     // motorbike
    {6, 0},      // open car
}};

constexpr float kPush = 4;       // speed gained per second per unit of stick pressure
constexpr float kFriction = 2;   // speed lost per second
constexpr float kDrive = 2;      // metres per second per unit of speed
constexpr float kTurnRate = 10;  // of the way to the wanted heading per second
constexpr float kVrPace = 3;
constexpr float kBraking = 0.9f;                             // pulling back in the first-person view, every frame
constexpr float kGravity = 1;                                // m/s a land vehicle settles by
constexpr float kClimb = 5, kDescend = 3.5f, kHover = 1.1f;  // the helicopter, m/s
constexpr float kRotorSpin = 3;                              // degrees per frame gained per second
constexpr float kTiltHard = 10, kTiltSoft = 8;               // nose down, degrees
constexpr float kHardStick = 0.5f;
constexpr float kWheelTurn = 600;  // degrees per second per unit of speed

float sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }
float wrapDegrees(float a) { return a >= 360 ? a - 360 : a; }

void turn(const engine::Ref<engine::SceneObject>& part, const Vec3& eulerDegrees) {
  if (part) part->transform().rotate(eulerDegrees);
}

}  // namespace

void Character::driveVehicle() {
  if (!Mobile || !MobileCC || mobileNo < 0 || mobileNo >= vehicle::count || !main) return;
  Main& m = *main;
  const float dt = engine::Time::frameTime();
  engine::Transform& body = Mobile->transform();
  const Handling& handling = kHandling[mobileNo];
  const bool stick = ax != 0 || ay != 0;
  const float pressure = ax * ax + ay * ay;

  animFloat(anim, "speed", 0);
  if (mobileNo <= vehicle::yacht)
    for (const char* b : {"SitDown", "SitDown2", "SitDown3"}) animBool(anim, b, false);
  animBool(anim, "Crouch", false);

  auto turnBody = [&](float value) { body.rotate(Vec3(0, sign(value) * cameraRotateSpeed * dt, 0)); };
  if (Main::vr == 1) turnBody(ax2);
  if (stick) {
    if (Main::vr == 1) {
      speed = ay * ay * kVrPace;
      if (ay * ay < ax * ax) turnBody(ax);
    } else if (!m.env1.Fps) {
      const engine::Transform* cam = cameraTransform ? &cameraTransform->transform() : nullptr;
      input = (cam ? cam->right() : engine::vec3::right) * ax + (cam ? cam->forward() : engine::vec3::forward) * ay;
      const float heading = std::atan2(input.x, input.z) * engine::kRad2Deg;
      const float roll = -ay * (m.joystickRx() + ax) * handling.lean;
      body.setRotation(engine::lerp(body.rotation(), engine::euler(0, heading, roll), dt * kTurnRate));
    }
  }

  speed += dt * pressure * kPush;
  if (speed > 0) speed -= kFriction * dt;
  if (speed < 0) speed += kFriction * dt;
  if (speed >= handling.topSpeed) speed = handling.topSpeed;
  if (m.env1.Fps && ay < 0) speed *= kBraking;

  engine::Transform& controller = MobileCC->transform();
  if (mobileNo == vehicle::yacht) {
    if (transform().position().z >= vehicle::seaZoneEdge) {
      const Vec3 p = controller.position();
      controller.setPosition(Vec3(p.x, p.y, vehicle::yachtReturnZ));
    }
    if (transform().position().y != vehicle::yachtHeight) {
      const Vec3 p = controller.position();
      controller.setPosition(Vec3(p.x, vehicle::yachtHeight, p.z));
    }
  }

  // Each of the land vehicles drives once on land; at sea every test passes, so anything there is
  // driven five times over.
  const bool atSea = transform().position().z < vehicle::seaZoneEdge;
  const Vec3 drive = transform().forward() * kDrive * speed * dt;
  for (bool passes : {mobileNo < vehicle::yacht, mobileNo == vehicle::jeep, mobileNo == vehicle::car,
                      mobileNo == vehicle::motorbike, mobileNo == vehicle::openCar})
    if (passes || atSea) MobileCC->move(drive);
  if (mobileNo == vehicle::yacht) return;

  if (mobileNo == vehicle::helicopter) {
    if (m.buttonLdown()) MobileCC->move(engine::vec3::down * kDescend * dt);
    bikeAngle = wrapDegrees(bikeAngle + kRotorSpin * dt);
    const Vec3 ahead = transform().forward() * kDrive * speed;
    MobileCC->move((m.buttonRdown() ? ahead + engine::vec3::up * kClimb : ahead) * dt);
    turn(BikeZenrin, Vec3(0, 0, bikeAngle));
    turn(BikeKourin, Vec3(bikeAngle, 0, 0));
    const Vec3 e = body.eulerAngles();
    body.setRotation(engine::euler(0, e.y, e.z));
    if (stick) {
      MobileCC->move(engine::vec3::up * kHover * dt);
      body.setRotation(engine::euler(pressure > kHardStick ? kTiltHard : kTiltSoft, e.y, e.z));
    }
    return;
  }

  MobileCC->move(engine::vec3::down * kGravity * dt);
  bikeAngle = wrapDegrees(bikeAngle + dt * speed);
  const float wheelTurn = speed * kWheelTurn * dt;
  switch (mobileNo) {
    case vehicle::mountainBike:
    case vehicle::scooter:
      turn(BikeZenrin, Vec3(0, 0, wheelTurn));
      turn(BikeKourin, Vec3(0, 0, wheelTurn));
      if (mobileNo == vehicle::mountainBike && stick) turn(BikePedal, Vec3(0, 0, cameraRotateSpeed * speed * dt));
      break;
    case vehicle::motorbike:
      turn(BikeZenrin, Vec3(wheelTurn, 0, 0));
      turn(BikeKourin, Vec3(wheelTurn, 0, 0));
      break;
    default:
      for (const auto* wheel : {&CarZenrinL, &CarZenrinR, &CarKourinL, &CarKourinR})
        turn(*wheel, Vec3(wheelTurn, 0, 0));
      break;
  }
}
