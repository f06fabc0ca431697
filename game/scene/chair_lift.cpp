// "/ChairLift": the chair lift up the ski slope in the north-west. Its cars run the loop of way
// points 33 to 36 of "/Main2/wayPoints" (placed in director.cpp); the player's own ride goes from
// "/WayPoint/liftStart" to "/WayPoint/liftGoal".
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/scene/areas.h"
#include "game/scene/authoring.h"
#include "game/world/lift.h"

namespace scene {

namespace {

using engine::render::Primitive;

// Each car starts at a station of the loop, heading for the next one.
struct Car {
  Vec3 at;
  int next;
};
const Car kCars[] = {{kLiftLoop[0], 1}, {kLiftLoop[1], 2}};

}  // namespace

void buildChairLift(engine::Scene& scene) {
  SceneObject* root = scene.create("ChairLift").get();
  Material* steel = paint("LiftSteel", Vec4(0.35f, 0.37f, 0.4f, 1));
  Material* seat = paint("LiftSeat", Vec4(0.2f, 0.35f, 0.7f, 1));
  for (const Vec3& station : kLiftLoop)
    shape(scene, "pylon", root, Primitive::Cylinder, Vec3(station.x, station.y / 2, station.z),
          Vec3(0.3f, station.y / 2, 0.3f), steel);
  int no = 0;
  for (const Car& c : kCars) {
    SceneObject* car = marker(scene, numbered("liftCar", no), root, c.at);
    // The hanger from the cable down to the bench the six riders sit on, two rows back to back.
    shape(scene, "hanger", car, Primitive::Cylinder, Vec3(0, -1, 0), Vec3(0.06f, 1, 0.06f), steel);
    shape(scene, "bench", car, Primitive::Box, Vec3(0, -2.3f, 0), Vec3(1.4f, 0.1f, 1.2f), seat);
    auto* bench = car->addComponent<engine::BoxCollider>();
    bench->setSize(Vec3(1.4f, 0.1f, 1.2f));
    bench->setCentre(Vec3(0, -2.3f, 0));
    car->addComponent<engine::RigidBody>()->setKinematic(true);
    auto* l = car->addComponent<lift>();
    l->no = no++;
    l->next = c.next;
  }
}

}  // namespace scene
