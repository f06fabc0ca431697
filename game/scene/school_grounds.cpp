// Around the school building: the yard with its benches (the free seats), the gym, the pool, the
// open-air restaurant, the ball ground and the front gate.
#include <string>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/scene/areas.h"
#include "game/scene/authoring.h"
#include "game/world/goal.h"
#include "game/world/kick_ball.h"

namespace scene {

namespace {

constexpr int kFreeSeats = 37;

struct Heft {
  float mass = 0.3f;
  float drag = 0;
};
// The clubs' balls are struck by fixed impulses: their mass makes a pass carry a few metres a second,
// and their drag lets a missed ball roll to a stop on the grounds instead of leaving them.
constexpr Heft kClubBall{1, 0.3f};
constexpr Heft kPoolBall{3, 0.3f};  // the fist's blow is three times a kick's

SceneObject* ball(engine::Scene& scene, std::string name, SceneObject* parent, const Vec3& at, float diameter,
                  Material* m, Heft heft = {}) {
  SceneObject* b = shape(scene, std::move(name), parent, engine::render::Primitive::Sphere, at, Vec3(diameter), m);
  b->addComponent<engine::SphereCollider>();
  auto* body = b->addComponent<engine::RigidBody>();
  body->setMass(heft.mass);
  body->setDrag(heft.drag);
  return b;
}

void buildFreeSeats(engine::Scene& scene, SceneObject* school) {
  // Seats 0 to 10 are the yard benches; the game room has its own; the rest stand along the corridors
  // and by the shop.
  Material* bench = paint("Bench", Vec4(0.55f, 0.4f, 0.25f, 1));
  SceneObject* seats = marker(scene, "FreeSeat", school, Vec3(0));
  for (int j = 0; j < kFreeSeats; ++j) {
    Vec3 at;
    float yaw = 0;
    if (j <= 10) {
      at = Vec3(-134 + j * 4.0f, 0, 14);
      yaw = 180;
    } else if (j <= 26) {
      at = Vec3(-138 + (j - 11) * 3.0f, 0, 18.7f);
    } else if (j >= kFirstGameSeat) {
      at = gameSeat(j - kFirstGameSeat);
      yaw = 90;
    } else {
      at = Vec3(-138 + (j - 27) * 5.0f, kUpperFloor, 18.7f);
    }
    marker(scene, "Chair (" + std::to_string(j) + ")", seats, at, yaw);
    if (j <= 10) box(scene, "bench", seats, at + Vec3(0, 0.22f, -0.3f), Vec3(1.2f, 0.1f, 0.4f), bench, Solid::None);
  }
}

void buildGym(engine::Scene& scene, SceneObject* all) {
  Material* wallPaint = paint("GymWall", Vec4(0.8f, 0.75f, 0.65f, 1));
  Material* roof = paint("GymRoof", Vec4(0.35f, 0.45f, 0.6f, 1));
  SceneObject* gym = marker(scene, "gym", all, Vec3(0));
  walls(scene, "Wall", gym, -130, -22, -110, -4, 0, 6, {.north = {{-120, 3.0f}}}, wallPaint);
  box(scene, "Roof", gym, Vec3(-120, 6.1f, -13), Vec3(20, 0.2f, 18), roof, Solid::Blocker);
  ball(scene, "ball3", nullptr, Vec3(-120, 0.15f, -13), 0.24f, paint("Basketball", Vec4(0.9f, 0.45f, 0.1f, 1)),
       kClubBall);
  // The basket at the west end: a ball dropping through its ring scores.
  box(scene, "backboard", gym, Vec3(-129.6f, 3.4f, -13), Vec3(0.05f, 1.05f, 1.8f), paint("Backboard", Vec4(1, 1, 1, 1)),
      Solid::Blocker);
  box(scene, "Goal", gym, Vec3(-129.2f, 3.05f, -13), Vec3(0.45f, 0.1f, 0.45f), paint("Ring", Vec4(0.9f, 0.3f, 0.1f, 1)),
      Solid::Trigger)
      ->addComponent<Goal>();
  // The vaulting horse's origin is its foot: a vault over it lands on the floor it stands on.
  const Vec3 horseSize(0.5f, 1, 1.4f);
  SceneObject* horse = marker(scene, "vaulting horse", gym, Vec3(-116, 0, -18));
  auto* solid = horse->addComponent<engine::BoxCollider>();
  solid->setSize(horseSize);
  solid->setCentre(Vec3(0, horseSize.y / 2, 0));
  shape(scene, "body", horse, engine::render::Primitive::Box, Vec3(0, horseSize.y / 2, 0), horseSize,
        paint("VaultingHorse", Vec4(0.6f, 0.45f, 0.3f, 1)));
}

void buildPool(engine::Scene& scene, SceneObject* all) {
  SceneObject* pool = marker(scene, "pool", all, Vec3(0));
  box(scene, "poolside", pool, Vec3(-94, 0.02f, -14), Vec3(20, 0.04f, 16),
      paint("PoolSide", Vec4(0.8f, 0.8f, 0.78f, 1)), Solid::None);
  // The water surface people swim on; the director hides its renderer at start.
  box(scene, "poolNavMesh", pool, Vec3(-94, 0.04f, -14), Vec3(12, 0.05f, 10),
      paint("PoolWater", Vec4(0.25f, 0.55f, 0.85f, 0.8f)), Solid::Walkable);
  ball(scene, "ball2", nullptr, Vec3(-92, 0.2f, -14), 0.3f, paint("BeachBall", Vec4(0.95f, 0.95f, 0.3f, 1)), kPoolBall);
}

void buildRestaurant(engine::Scene& scene, SceneObject* all) {
  SceneObject* restaurant = marker(scene, "RESTAURANT", all, Vec3(0));
  box(scene, "counter", restaurant, Vec3(-81, 0.5f, 28), Vec3(6, 1, 0.8f),
      paint("ShopCounter", Vec4(0.8f, 0.55f, 0.3f, 1)), Solid::Blocker);
  // The drink machines behind the counter, facing it.
  const char* machines[] = {"cold", "cold2", "cold3"};
  for (int i = 0; i < 3; ++i) vendingMachine(scene, machines[i], restaurant, Vec3(-83 + i * 2.0f, 0, 29.25f), 180);
}

// Kicked about by the tennis club and anyone running into it.
void buildKickBall(engine::Scene& scene) {
  ball(scene, "ball", nullptr, Vec3(-110, 0.1f, 6), 0.07f, paint("TennisBall", Vec4(0.8f, 0.95f, 0.2f, 1)), kClubBall)
      ->addComponent<::ball>();
}

void buildGate(engine::Scene& scene, SceneObject* school) {
  Material* stone = paint("GateStone", Vec4(0.6f, 0.6f, 0.58f, 1));
  SceneObject* gate = marker(scene, "Gate", school, kGate);
  box(scene, "pillar", gate, Vec3(-3, 1.2f, 0), Vec3(0.6f, 2.4f, 0.6f), stone, Solid::Blocker);
  box(scene, "pillar", gate, Vec3(3, 1.2f, 0), Vec3(0.6f, 2.4f, 0.6f), stone, Solid::Blocker);
}

}  // namespace

void buildSchoolGrounds(engine::Scene& scene) {
  SceneObject* school = scene.find("/School").get();
  SceneObject* all = scene.find("/SCHOOL_ALL").get();
  if (!all) all = scene.create("SCHOOL_ALL").get();
  buildFreeSeats(scene, school);
  buildGym(scene, all);
  buildPool(scene, all);
  buildRestaurant(scene, all);
  buildBallGround(scene);
  buildKickBall(scene);
  buildGate(scene, school);
}

}  // namespace scene
