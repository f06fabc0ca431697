// The player's eight vehicles under "/Mobiles", by vehicle number: each a driving body (character
// controller and kinematic rigid body) with a drawn hull, its wheels, pedals or rotors under the names
// the rider's mount binds, and the six anchors the rider's hands, feet, hips and gaze go to. The
// parked bicycle at the gate keeps its wheel turning, and the traffic cones in the car park fly off
// when the scooter or the jeep runs into them.
#include "game/vocab/vehicles.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/physics/character_controller.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/danger/attack.h"
#include "game/scene/areas.h"
#include "game/scene/authoring.h"
#include "game/world/bike_tear.h"
#include "game/world/get_attacked.h"

namespace scene {

namespace {

using engine::render::Primitive;

struct Wheel {
  const char* name;
  Vec3 at;       // local to the vehicle
  float size;    // diameter
  bool axleOnZ;  // turned about its local z (two-wheelers); else about its local x (cars)
};

struct VehicleShape {
  const char* name;
  Vec3 hull;       // size of the drawn hull, standing on the vehicle's origin; open at the top, so the
                   // rider shows
  float hullLift;  // the hull's bottom above the origin
  // The frame the anchors are placed in: the mount gives them poses in the model's own units.
  Vec3 rigAt;
  float rigScale;
  std::vector<Wheel> wheels;
};

constexpr float kCarParkBayZ = -38, kCarParkBayLength = 5;  // the bays' middle line by the gate, their depth

const Wheel kBicycleWheels[] = {{"Cylinder098", {0, 0.35f, 0.55f}, 0.7f, true},
                                {"Cylinder105", {0, 0.35f, -0.55f}, 0.7f, true}};

std::vector<Wheel> carWheels(const char* fl, const char* fr, const char* bl, const char* br, float x, float z) {
  return {{fl, {-x, 0.35f, z}, 0.7f, false},
          {fr, {x, 0.35f, z}, 0.7f, false},
          {bl, {-x, 0.35f, -z}, 0.7f, false},
          {br, {x, 0.35f, -z}, 0.7f, false}};
}

std::vector<VehicleShape> shapes() {
  return {
      {"mountine_bike2",
       {0.1f, 0.5f, 1.1f},
       0.4f,
       {0, 0, 0},
       1,
       {std::begin(kBicycleWheels), std::end(kBicycleWheels)}},
      {"Vespa",
       {0.5f, 0.7f, 1.6f},
       0.25f,
       {0, 0, 0},
       0.4f,
       {{"TireFront", {0, 0.25f, 0.6f}, 0.5f, true}, {"TireBack", {0, 0.25f, -0.6f}, 0.5f, true}}},
      {"yacht", {3, 1.2f, 9}, -0.3f, {0, 0, 0}, 1, {}},
      {"Jeep",
       {1.9f, 0.6f, 4},
       0.4f,
       {0, 0.6f, 0},
       1,
       carWheels("wheel_F_L_LOD2", "wheel_F_R_LOD2", "wheel_B_L_LOD2", "wheel_B_R_LOD2", 0.95f, 1.3f)},
      {"Heli", {2.5f, 2.5f, 9}, 0.3f, {0, 0, 0}, 1, {}},
      {"Car",
       {1.8f, 0.6f, 4.2f},
       0.4f,
       {0, 0.35f, 0},
       1,
       carWheels("Wheel_L", "Wheel_R", "Wheel_Back_L", "Wheel_Back_R", 0.9f, 1.4f)},
      {"Bike",
       {0.3f, 0.5f, 1.6f},
       0.4f,
       {0, 0.2f, 0},
       1,
       {{"FrontWheel", {0, 0.35f, 0.7f}, 0.7f, false}, {"BackWheel", {0, 0.35f, -0.7f}, 0.7f, false}}},
      {"OpenCar",
       {1.8f, 0.5f, 4.2f},
       0.4f,
       {0, 0.35f, 0},
       1,
       carWheels("Wheel_L", "Wheel_R", "Wheel_Back_L", "Wheel_Back_R", 0.9f, 1.4f)},
  };
}

// A wheel turns about its own axle: the object's local z for a two-wheeler, its local x for a car.
void addWheel(engine::Scene& scene, SceneObject& vehicle, const Wheel& w, Material* rubber) {
  SceneObject* hub = marker(scene, w.name, &vehicle, w.at, w.axleOnZ ? 90.0f : 0.0f);
  SceneObject* tyre = shape(scene, "Tyre", hub, Primitive::Cylinder, Vec3(0), Vec3(w.size, 0.1f, w.size), rubber);
  tyre->transform().setLocalRotation(w.axleOnZ ? engine::euler(90, 0, 0) : engine::euler(0, 0, 90));
}

// The helicopter's main rotor spins about its local z (pointing up), the tail rotor about its local x;
// the blades over the cabin cut whoever they touch while the player flies it.
void addRotors(engine::Scene& scene, SceneObject& heli, const Vec3& hull, float lift, Material* steel) {
  const float roof = lift + hull.y;
  SceneObject* main = marker(scene, "Special_Forces_Helicopter_mainrotor8", &heli, Vec3(0, roof + 0.2f, 0));
  main->transform().setLocalRotation(engine::euler(-90, 0, 0));
  shape(scene, "Blade", main, Primitive::Box, Vec3(0), Vec3(hull.z, 0.3f, 0.05f), steel);
  SceneObject* tail =
      marker(scene, "Special_Forces_Helicopter_backrotor8", &heli, Vec3(0.4f, roof - 0.5f, -hull.z / 2));
  shape(scene, "Blade", tail, Primitive::Box, Vec3(0), Vec3(0.05f, 1.5f, 0.2f), steel);
  SceneObject* rotor = marker(scene, "rotor", &heli, Vec3(0, roof + 0.3f, 0));
  auto* blades = rotor->addComponent<engine::BoxCollider>();
  blades->setSize(Vec3(hull.z, 0.2f, hull.z));
  blades->setTrigger(true);
  rotor->addComponent<attack>();
  marker(scene, "gunFire", &heli, Vec3(0, lift + 0.2f, hull.z / 2 + 0.3f));
}

// The anchors sit in the vehicle's rig frame; the mount sets their poses. The bicycle's feet ride on
// its pedals, and its saddle frame carries the hips.
void addAnchors(engine::Scene& scene, SceneObject& vehicle, const VehicleShape& s, bool bicycle) {
  SceneObject* rig = marker(scene, "Rig", &vehicle, s.rigAt);
  rig->transform().setLocalScale(Vec3(s.rigScale));
  SceneObject* feetFrame = rig;
  SceneObject* hipsFrame = rig;
  if (bicycle) {
    feetFrame = marker(scene, "PedalPivot", &vehicle, Vec3(0, 0.35f, 0), 90);
    shape(scene, "Crank", feetFrame, Primitive::Box, Vec3(0), Vec3(0.04f, 0.35f, 0.04f),
          paint("VehicleSteel", Vec4(0.6f, 0.6f, 0.65f, 1)));
    marker(scene, "HandleSet", &vehicle, Vec3(0, 1, 0.45f));
    hipsFrame = marker(scene, "Saddle", &vehicle, Vec3(0.21f, 0, 0));
    hipsFrame->transform().setLocalScale(Vec3(0.25f));
  }
  marker(scene, "RightGrip", rig, Vec3(0));
  marker(scene, "LeftGrip", rig, Vec3(0));
  marker(scene, "gravity", hipsFrame, Vec3(0));
  marker(scene, "BikeLookAt", rig, Vec3(0));
  marker(scene, "RightFoot", feetFrame, Vec3(0));
  marker(scene, "LeftFoot", feetFrame, Vec3(0));
}

SceneObject* buildVehicle(engine::Scene& scene, SceneObject* mobiles, int no, const VehicleShape& s, const Vec3& at) {
  Material* paintJob = paint("VehicleBody", Vec4(0.8f, 0.15f, 0.15f, 1));
  Material* rubber = paint("VehicleTyre", Vec4(0.1f, 0.1f, 0.1f, 1));
  Material* steel = paint("VehicleSteel", Vec4(0.6f, 0.6f, 0.65f, 1));
  SceneObject* vehicle = marker(scene, s.name, mobiles, at);
  // Its driving body stands among the bodies: sight lines and the camera look past it as past a person.
  vehicle->setLayer(kPersonLayer);
  const float top = s.hullLift + s.hull.y;
  auto* cc = vehicle->addComponent<engine::CharacterController>();
  cc->setRadius(std::min(s.hull.x, s.hull.z) / 2);
  cc->setHeight(std::max(top, 2 * cc->radius()));
  cc->setCentre(Vec3(0, cc->height() / 2, 0));
  vehicle->addComponent<engine::RigidBody>()->setKinematic(true);
  box(scene, "Hull", vehicle, Vec3(0, s.hullLift + s.hull.y / 2, 0), s.hull, paintJob, Solid::None);
  for (const Wheel& w : s.wheels) addWheel(scene, *vehicle, w, rubber);
  if (no == vehicle::helicopter) addRotors(scene, *vehicle, s.hull, s.hullLift, steel);
  addAnchors(scene, *vehicle, s, no == vehicle::mountainBike);
  return vehicle;
}

// A bicycle left at the gate: its front wheel and pedals keep turning.
void buildParkedBicycle(engine::Scene& scene) {
  const VehicleShape s = shapes()[vehicle::mountainBike];
  SceneObject* bike = marker(scene, "mountine_bike", nullptr, kGate + Vec3(6, 0, -3), 90);
  box(scene, "Hull", bike, Vec3(0, s.hullLift + s.hull.y / 2, 0), s.hull,
      paint("VehicleBody", Vec4(0.8f, 0.15f, 0.15f, 1)), Solid::None);
  for (const Wheel& w : s.wheels) addWheel(scene, *bike, w, paint("VehicleTyre", Vec4(0.1f, 0.1f, 0.1f, 1)));
  marker(scene, "PedalPivot", bike, Vec3(0, 0.35f, 0), 90);
  marker(scene, "HandleSet", bike, Vec3(0, 1, 0.45f));
  bike->addComponent<bikeTear>();
}

// Cones in the car park's lane: loose, light, with a trigger a little larger than themselves.
void buildCones(engine::Scene& scene) {
  Material* orange = paint("ConeOrange", Vec4(0.95f, 0.45f, 0.1f, 1));
  SceneObject* cones = scene.create("Cones").get();
  for (int i = 0; i < 4; ++i) {
    SceneObject* cone = shape(scene, "cone", cones, Primitive::Cylinder, Vec3(-80 - i * 4.0f, 0.35f, -34),
                              Vec3(0.4f, 0.7f, 0.4f), orange);
    cone->addComponent<engine::BoxCollider>();
    auto* reach = cone->addComponent<engine::BoxCollider>();
    reach->setSize(Vec3(1.5f));
    reach->setTrigger(true);
    cone->addComponent<engine::RigidBody>()->setMass(2);
    cone->addComponent<getAttacked>();
  }
}

}  // namespace

void buildMobiles(engine::Scene& scene) {
  SceneObject* mobiles = scene.create("Mobiles").get();
  const std::vector<VehicleShape> all = shapes();
  static_assert(vehicle::count == 8);
  for (int i = 0; i < vehicle::count; ++i) {
    // The yacht floats at the pier, the rest stand in the car park by the gate; one longer than a bay
    // (the helicopter) stands back, so that its nose stays off the road where the player arrives.
    const float bayZ = kCarParkBayZ - std::max(0.0f, all[i].hull.z - kCarParkBayLength) / 2;
    const Vec3 at = i == vehicle::yacht ? Vec3(-120, vehicle::yachtHeight, -216) : Vec3(-78 - i * 4.0f, 0, bayZ);
    buildVehicle(scene, mobiles, i, all[i], at);
  }
  buildParkedBicycle(scene);
  buildCones(scene);
}

}  // namespace scene
