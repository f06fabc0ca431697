// Mounting a vehicle: the player takes its driving body, binds its wheels, pedals or rotors and the six
// anchors the body's inverse kinematics puts hands, feet, hips and gaze on, sits down where the vehicle
// has seats, and the passenger within reach climbs on behind.
#include <array>
#include <string>

#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/vehicles.h"

using engine::Vec3;

namespace {

// Both the grips and the passenger seats use this. The values are local to the parent, and
// engine::euler turns the degrees into a rotation when they are applied.
struct Pose {
  Vec3 position;
  Vec3 rotation;  // Euler degrees
};

// Per vehicle number, in the model's units of each anchor's parent.
struct Anchors {
  // The grips carry a rotation as well as a position. The four points below are positions only, so
  // their anchors keep the rotation they already have.
  Pose rightGrip, leftGrip;
  Vec3 gravity, lookAt, rightFoot, leftFoot;
};

// Two rows of kAnchors copy this, so a change here moves the anchors of both. It has to stand
// above the table, because constants in one file are initialised in the order they are written.
const Anchors kCarAnchors{{{-0.275f, 0.544f, -0.472f}, {-18.4f, 4.97f, -52}},
                          {{-0.508f, 0.607f, -0.426f}, {-30.59f, 31.5f, 8.67f}},
                          {-0.33f, 0.464f, -0.737f},
                          {-0.357f, 1.02f, 0.064f},
                          {-0.222f, 0.111f, -0.012f},
                          {-0.375f, 0.119f, -0.075f}};

// Indexed directly by vehicle number, so the order of the rows must follow the numbers in vehicle.
// A missing row would still compile and would put its anchors at zero.
const std::array<Anchors, vehicle::count> kAnchors{{
    {{{0.43f, 1.07f, 1.409f}, {4.996f, 0, 0}},
     {{-0.56f, 1.032f, 1.444f}, {0, 0, 0}},
     {-0.85f, 3.39f, -0.25f},
     {-0.042f, 1.021f, 3.409f},
     {0.217f, -0.236f, 0.117f},
     {0.773f, -0.204f, -0.547f}},
    {{{1.065f, 2.55f, 1.37f}, {4.7f, 26.18f, 0}},
     {{-1.25f, 2.62f, 1.42f}, {22.8f, -1.6f, 0}},
     {0.02f, 2.235f, -1.45f},
     {-0.04f, 2.9f, 3.67f},
     {0.52f, -0.35f, 0.12f},
     {-0.55f, -0.29f, 0.12f}},
    {{{0.582f, 0.929f, -0.658f}, {4.996f, 0, 0}},
     {{0.359f, 0.903f, -0.633f}, {0, 0, 0}},
     {0.469f, 0.783f, -1.049f},
     {0.652f, 1.175f, 0.856f},
     {0.533f, 0.263f, -0.529f},
     {0.282f, 0.294f, -0.546f}},
    {{{-0.176f, 0.414f, -0.128f}, {-21, 24.81f, -38.98f}},
     {{-0.49f, 0.448f, -0.0559f}, {-9.897f, 34.65f, 41.9f}},
     {-0.33f, 0.219f, -0.365f},
     {-0.357f, 0.85f, 1.083f},
     {-0.279f, -0.303f, 0.218f},
     {-0.405f, -0.301f, 0.22f}},
    {{{0.25f, 1.52f, -0.92f}, {-79, 111, -5.6f}},
     {{0.305f, 1.49f, -0.95f}, {-104, -103.9f, -7.12f}},
     {0.26f, 1.139f, -1.041f},
     {0.39f, 2.95f, -0.73f},
     {0.127f, 1.77f, -1.21f},
     {0.3f, 1.82f, -1.21f}},
    kCarAnchors,
    {{{0.303f, 0.787f, 0.161f}, {4.7f, 26.18f, 0}},
     {{-0.339f, 0.807f, 0.172f}, {22.8f, -1.6f, 0}},
     {0.02f, 0.644f, -0.335f},
     {-0.04f, 0.704f, 0.644f},
     {0.163f, 0.242f, 0.208f},
     {-0.161f, 0.219f, 0.143f}},
    kCarAnchors,
}};

// Where the passenger sits, and how it takes the seat.
struct PassengerSeat {
  // Local to the vehicle itself, not to the driver.
  Pose pose;
  // Read for vehicles other than the yacht and the cars; seatPassenger treats those two cases
  // separately.
  bool sitDown;       // the "SitDown" pose
  // False leaves the flag as it was and does not clear it.
  bool seated;        // isSitdown
  bool stopRoutines;  // what the passenger was doing ends
};

// Shared by two rows of the table. Unlike the other rows, it lets the passenger's routines go on.
const PassengerSeat kCarSeat{{{0.306f, -0.215f, -0.59f}, {0, 0, 0}}, true, false, false};

// Follows the same row order as kAnchors; the two tables must be changed together when a vehicle
// is added.
const std::array<PassengerSeat, vehicle::count> kPassengerSeats{{
    {{{0, -0.05f, -0.48f}, {2, 0, 0}}, false, false, true},
    {{{0, -1.06f, -1.82f}, {14, 0, 0}}, true, true, true},
    {{{-0.1f, 0.5f, -1}, {2, 0, 0}}, false, false, true},
    {{{0.306f, -0.491f, -0.071f}, {0, 0, 0}}, true, true, true},
    {{{0.161f, 0.869f, 1.512f}, {-16.6f, -6.1f, 1.765f}}, true, true, true},
    kCarSeat,
    {{{0, 0.0391f, -0.452f}, {17.16f, -1.624f, -1.659f}}, true, true, true},
    kCarSeat,
}};

bool isCar(int no) { return no == vehicle::car || no == vehicle::openCar; }
// Decides the sitting pose of the driver only. The passenger's pose comes from kPassengerSeats, so
// a passenger can sit on a vehicle that is not listed here.
bool sitsInside(int no) { return no == vehicle::jeep || no == vehicle::helicopter || isCar(no); }

void setSitDown(Character& c) {
  if (c.anim) c.anim->setBool("SitDown", true);
}

// Looks the anchor up by name anywhere below the vehicle and moves it within its own parent. If
// the model has no such anchor the result is empty, so the caller's field does not keep the anchor
// of an earlier vehicle.
engine::Ref<engine::SceneObject> place(engine::SceneObject& vehicle, const char* name, const Pose& pose) {
  engine::SceneObject* anchor = Character::FindDeep(&vehicle, name);
  if (!anchor) return nullptr;
  anchor->transform().setLocalPosition(pose.position);
  anchor->transform().setLocalRotation(engine::euler(pose.rotation));
  return anchor;
}

engine::Ref<engine::SceneObject> place(engine::SceneObject& vehicle, const char* name, const Vec3& position) {
  engine::SceneObject* anchor = Character::FindDeep(&vehicle, name);
  if (anchor) anchor->transform().setLocalPosition(position);
  return anchor;
}

// Expects a number below vehicle::count and does not check it; mobileRide calls it inside that
// test.
void seatPassenger(Character& passenger, engine::SceneObject& vehicle, int no) {
  const PassengerSeat& seat = kPassengerSeats[no];
  // Nothing in the mounting code lifts these two again. Main::warp is one place that clears both.
  passenger.wait = passenger.freeze = true;
  if (no == vehicle::yacht) {
    // The yacht's passenger has its nav agent switched off instead of being given the sitting
    // pose.
    if (passenger.agent) passenger.agent->setEnabled(false);
  } else if (seat.sitDown && !isCar(no)) {
    setSitDown(passenger);
  }
  if (seat.seated) passenger.isSitdown = true;
  // The parent comes first, because the position and rotation that follow are meant in the
  // vehicle's space.
  passenger.transform().setParent(&vehicle.transform(), false);
  passenger.transform().setLocalPosition(seat.pose.position);
  passenger.transform().setLocalRotation(engine::euler(seat.pose.rotation));
  if (seat.stopRoutines) passenger.stopAllRoutines();
  // In a car the passenger sits down only once it is in its seat.
  if (isCar(no)) setSitDown(passenger);
}

}  // namespace

// A bad number or an empty slot returns before anything has changed. A vehicle numbered
// vehicle::count or higher is still mounted, but gets no sound, anchors or passenger, since the
// tables have no row for it.
void Character::mobileRide(int no2) {
  if (no2 < 0 || no2 >= static_cast<int>(mobiles.size()) || !mobiles[no2]) return;
  Mobile = mobiles[no2];
  engine::SceneObject& vehicle = *Mobile;
  // Either may be null when the vehicle lacks that component, hence the test before the controller
  // is enabled.
  MobileCC = vehicle.getComponent<engine::CharacterController>();
  MobileRb = vehicle.getComponent<engine::RigidBody>();
  if (MobileCC && !MobileCC->enabled()) MobileCC->setEnabled(true);
  isMobile = true;
  mobileNo = no2;
  // Here no is the rider's own person number; the vehicle's number is no2.
  const int passenger = Main::getLover(no);

  if (no2 < vehicle::count) {
    // The mountain bike is silent, the helicopter plays se35 and the other vehicles in this range
    // play se25.
    if (no2 != vehicle::mountainBike && main) playSoundLoop(no2 == vehicle::helicopter ? main->se35 : main->se25);
    // mobilesCC is a separate list from mobiles, so its length and its entry are checked again
    // before the controller there is enabled.
    if (no2 == vehicle::helicopter && main && vehicle::helicopter < static_cast<int>(main->mobilesCC.size()))
      if (const auto& heli = main->mobilesCC[vehicle::helicopter])
        if (auto* controller = heli->getComponent<engine::CharacterController>()) controller->setEnabled(true);
    // The names must match the objects in each model. The two-wheelers and the helicopter's rotors
    // share BikeZenrin and BikeKourin, while four-wheelers use the Car fields.
    switch (no2) {
      case vehicle::mountainBike:
        BikePedal = FindDeep(&vehicle, "PedalPivot");
        BikeHandle = FindDeep(&vehicle, "HandleSet");
        BikeZenrin = FindDeep(&vehicle, "Cylinder098");
        BikeKourin = FindDeep(&vehicle, "Cylinder105");
        break;
      case vehicle::scooter:
        BikeZenrin = FindDeep(&vehicle, "TireFront");
        BikeKourin = FindDeep(&vehicle, "TireBack");
        break;
      case vehicle::jeep:
        CarZenrinL = FindDeep(&vehicle, "wheel_F_L_LOD2");
        CarZenrinR = FindDeep(&vehicle, "wheel_F_R_LOD2");
        CarKourinL = FindDeep(&vehicle, "wheel_B_L_LOD2");
        CarKourinR = FindDeep(&vehicle, "wheel_B_R_LOD2");
        break;
      case vehicle::car:
      case vehicle::openCar:
        CarZenrinL = FindDeep(&vehicle, "Wheel_L");
        CarZenrinR = FindDeep(&vehicle, "Wheel_R");
        CarKourinL = FindDeep(&vehicle, "Wheel_Back_L");
        CarKourinR = FindDeep(&vehicle, "Wheel_Back_R");
        break;
      case vehicle::motorbike:
        BikeZenrin = FindDeep(&vehicle, "FrontWheel");
        BikeKourin = FindDeep(&vehicle, "BackWheel");
        break;
      default: break;
    }
    const Anchors& a = kAnchors[no2];
    // Despite their names, the Bike fields hold the anchors of whichever vehicle is ridden, the
    // cars and the helicopter included.
    BikeRightGrip = place(vehicle, "RightGrip", a.rightGrip);
    BikeLeftGrip = place(vehicle, "LeftGrip", a.leftGrip);
    gravity = place(vehicle, "gravity", a.gravity);
    BikeLookAt = place(vehicle, "BikeLookAt", a.lookAt);
    BikeRightFoot = place(vehicle, "RightFoot", a.rightFoot);
    BikeLeftFoot = place(vehicle, "LeftFoot", a.leftFoot);
    if (sitsInside(no2)) {
      setSitDown(*this);
      isSitdown = true;
    }
    if (no2 == vehicle::helicopter) {
      BikeZenrin = FindDeep(&vehicle, "Special_Forces_Helicopter_mainrotor8");
      BikeKourin = FindDeep(&vehicle, "Special_Forces_Helicopter_backrotor8");
      // Called before weaponNo becomes 0, so it starts with the number of the weapon carried until
      // now.
      AimWeaponOn();
      weaponNo = 0;
    }
    // Without a passenger personAt gives null, and ridingLover keeps its earlier value.
    if (Character* p = Main::personAt(passenger)) {
      ridingLover = passenger;
      seatPassenger(*p, vehicle, no2);
    }
  }

  // The rider's body goes to the vehicle's origin without a turn of its own. This applies to
  // vehicles without table rows too.
  transform().setParent(&vehicle.transform(), false);
  transform().setLocalPosition(Vec3(0));
  transform().setLocalRotation(engine::kIdentity);
}
