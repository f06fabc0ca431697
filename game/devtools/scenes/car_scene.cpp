// The wheel-collider car's scene: a car on four sprung wheels on a wide floor and the follow camera.
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "game/devtools/car_controller.h"
#include "game/devtools/demo_follow_camera.h"
#include "game/devtools/scenes/demo_builders.h"
#include "game/devtools/scenes/demo_stage.h"
#include "game/scene/authoring.h"

namespace devtools::scenes {

namespace {
constexpr float kWheelRadius = 0.38f;
constexpr float kCarMass = 400;
}  // namespace

// The car starts at y = 1, which puts the wheel centres at 0.7 and the tyres' lowest points at
// 0.32, clear of the floor's top at 0.
void buildCarScene(engine::Scene& scene) {
  floor(scene, 60);
  sun(scene);
  SceneObject* car = scene.create("Car", Vec3(0, 1, 0)).get();
  ::scene::box(scene, "Body", car, Vec3(0), Vec3(1.6f, 0.5f, 3.2f),
               ::scene::paint("DemoCar", Vec4(0.75f, 0.1f, 0.1f, 1)), ::scene::Solid::None);
  // The drawn body is made with Solid::None, so this box of the same size is the chassis's
  // collider; change both sizes together.
  car->addComponent<engine::BoxCollider>()->setSize(Vec3(1.6f, 0.5f, 3.2f));
  car->addComponent<engine::RigidBody>()->setMass(kCarMass);
  auto* controller = car->addComponent<CarController>();
  controller->MassCenter = ::scene::marker(scene, "MassCenter", car, Vec3(0, -0.2f, 0));

  engine::render::Material* tyre = ::scene::paint("DemoTyre", Vec4(0.1f, 0.1f, 0.1f, 1));
  // Wheels 0 and 1 are front left and right, 2 and 3 back left and right. For example i = 2 gives
  // x = -0.85 and z = -1.1.
  for (int i = 0; i < 4; ++i) {
    const bool front = i < 2;
    const Vec3 at((i % 2 == 0 ? -0.85f : 0.85f), -0.3f, front ? 1.1f : -1.1f);
    auto* wheel = ::scene::marker(scene, front ? "WheelF" : "WheelB", car, at)->addComponent<engine::WheelCollider>();
    wheel->radius = kWheelRadius;
    wheel->spring = 20000;
    wheel->damper = 1500;
    // The mesh is a sibling of its wheel collider, not a child, so it does not follow by itself.
    // Both are pushed in the same pass, so index 0 is the left wheel and 1 the right in the
    // collider and mesh lists alike.
    SceneObject* mesh = ::scene::shape(scene, "WheelMesh", car, engine::render::Primitive::Cylinder, at,
                                       Vec3(kWheelRadius * 2, 0.12f, kWheelRadius * 2), tyre);
    (front ? controller->WheelColForward : controller->WheelColBack).push_back(wheel);
    (front ? controller->wheelsMeshF : controller->wheelsMeshB).push_back(mesh);
  }
  camera(scene, "Camera", Vec3(0, 3, -6), Vec3(0, 1, 0))->addComponent<Demo02Camera>()->follow = car;
}

}  // namespace devtools::scenes
