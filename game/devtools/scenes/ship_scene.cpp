// The cannon ship's scene: a ship on a calm sea with three cannons a side and two forward, a turret,
// the cannonball, and the follow camera.
#include <string>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/devtools/follow_ship.h"
#include "game/devtools/scenes/demo_builders.h"
#include "game/devtools/scenes/demo_stage.h"
#include "game/devtools/ship_controller.h"
#include "game/scene/authoring.h"

namespace devtools::scenes {

namespace {

constexpr const char* kCannonBall = "DevTools/CannonBall";
// Used for both the spawn points and numberCannons. The two must agree, because the controller
// draws an index below numberCannons and looks the point up by name.
constexpr int kCannonsPerSide = 3;

void registerCannonBall() {
  if (engine::Templates::has(kCannonBall)) return;
  engine::Templates::add(kCannonBall, [](engine::Scene& scene) {
    engine::Ref<SceneObject> ball = scene.create("Cannon_ball");
    ::scene::shape(scene, "shape", ball.get(), engine::render::Primitive::Sphere, Vec3(0), Vec3(0.3f),
                   ::scene::paint("DemoIron", Vec4(0.2f, 0.2f, 0.22f, 1)));
    // Half the 0.3 width of the drawn sphere. The scale is on the "shape" child, so the collider's
    // radius on the root is not scaled.
    ball->addComponent<engine::SphereCollider>()->setRadius(0.15f);
    // Inst_ball pushes the ball through this body; without it the ball would get no shot force.
    ball->addComponent<engine::RigidBody>()->setMass(1);
    return ball;
  });
}

void spawnPoint(engine::Scene& scene, SceneObject* points, const std::string& name, const Vec3& at, float yaw) {
  ::scene::marker(scene, name, points, at, yaw);
}

}  // namespace

void buildShipScene(engine::Scene& scene) {
  registerCannonBall();
  ::scene::box(scene, "Sea", nullptr, Vec3(0, -0.6f, 0), Vec3(400, 0.2f, 400),
               ::scene::paint("DemoSea", Vec4(0.1f, 0.3f, 0.55f, 1)), ::scene::Solid::None);
  sun(scene);

  SceneObject* ship = scene.create("Ship", Vec3(0, 0.3f, 0)).get();
  engine::render::Material* wood = ::scene::paint("DemoHull", Vec4(0.45f, 0.3f, 0.18f, 1));
  ::scene::box(scene, "Hull", ship, Vec3(0), Vec3(2, 0.8f, 6), wood, ::scene::Solid::None);
  ::scene::box(scene, "Mast", ship, Vec3(0, 2, 0.5f), Vec3(0.15f, 3.5f, 0.15f), wood, ::scene::Solid::None);
  // The controller finds the turret by the name "gg" directly under the ship. The barrel is 1 long
  // and centred 0.5 ahead, so it turns about its rear end.
  SceneObject* turret = ::scene::marker(scene, "gg", ship, Vec3(0, 0.6f, 2));
  ::scene::box(scene, "Barrel", turret, Vec3(0, 0, 0.5f), Vec3(0.2f, 0.2f, 1),
               ::scene::paint("DemoIron", Vec4(0.2f, 0.2f, 0.22f, 1)), ::scene::Solid::None);
  // One box for the whole ship, the size of the hull; the drawn pieces are Solid::None.
  ship->addComponent<engine::BoxCollider>()->setSize(Vec3(2, 0.8f, 6));
  auto* rb = ship->addComponent<engine::RigidBody>();
  rb->setMass(20);
  rb->setUseGravity(false);
  rb->setDrag(0.5f);
  rb->setAngularDrag(2);
  // With gravity off and the height frozen the ship keeps its level; the sea is Solid::None and
  // would not carry it.
  rb->setConstraints(engine::kFreezePositionY);

  // The cannons stand clear of the hull, so a ball never starts inside it.
  SceneObject* points = ::scene::marker(scene, "SpawnPoints", ship, Vec3(0));
  for (int i = 0; i < kCannonsPerSide; ++i) {
    const float z = -1.5f + i * 1.5f;
    // The first cannon has no digit: "spawn", "spawn1", "spawn2" on the right, and the same with
    // an "l" at the end on the left. FireR and FireL build these very names.
    const std::string n = i == 0 ? "" : std::to_string(i);
    spawnPoint(scene, points, "spawn" + n, Vec3(1.5f, 0.3f, z), 90);
    spawnPoint(scene, points, "spawn" + n + "l", Vec3(-1.5f, 0.3f, z), -90);
  }
  // The forward points count from 1, as FireF does.
  spawnPoint(scene, points, "spawn1f", Vec3(-0.4f, 0.3f, 3.5f), 0);
  spawnPoint(scene, points, "spawn2f", Vec3(0.4f, 0.3f, 3.5f), 0);

  auto* controller = ship->addComponent<Controller>();
  controller->Cannon_ball = kCannonBall;
  controller->numberCannons = kCannonsPerSide;
  // Must be set before onStart, which reads it once to decide whether the forward battery gets its
  // timer.
  controller->is_big = true;

  SceneObject* cam = camera(scene, "Camera", Vec3(0, 14, -10), Vec3(0));
  cam->addComponent<FollowShip>()->target = ship;
}

}  // namespace devtools::scenes
