// The ball ground: the field the batting ball flies over and the zones that judge it, the batter's box
// and the invisible bat. The batting ball and its field live on a layer of their own, so the ball meets
// nothing but them and the bat: it flies through people, walls and trees.
#include <cmath>

#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigid_body.h"
#include "game/scene/areas.h"
#include "game/scene/authoring.h"
#include "game/world/base_ball.h"

namespace scene {

namespace {

// The zones stand tall enough to stop the highest fly, and thick enough that no ball crosses one
// between two physics steps.
constexpr float kNetHeight = 25, kNetDepth = 1.5f;
// The field's walls, in the field's frame: behind the plate, the far end, and both sides.
constexpr float kBack = -10, kFar = 34, kSide = 30;

// An unseen trigger box: only its collider, no renderer.
SceneObject* zone(engine::Scene& scene, const char* name, SceneObject* parent, const Vec3& centre, const Vec3& size,
                  float yaw = 0, int layer = kBallGameLayer) {
  SceneObject* z = marker(scene, name, parent, centre, yaw);
  auto* c = z->addComponent<engine::BoxCollider>();
  c->setSize(size);
  c->setTrigger(true);
  z->setLayer(layer);
  return z;
}

void buildNets(engine::Scene& scene, SceneObject* field) {
  const float up = kNetHeight / 2, sideX = kSide + kNetDepth / 2;
  // A fair ball reaching the far end is a home run; so is one reaching a side beyond where the foul
  // lines (|x| = z) meet the sides.
  zone(scene, "Ami", field, Vec3(0, up, kFar + kNetDepth / 2), Vec3(2 * kSide + 2 * kNetDepth, kNetHeight, kNetDepth));
  for (float s : {-1.0f, 1.0f}) {
    zone(scene, "Ami", field, Vec3(s * sideX, up, (kSide + kFar) / 2), Vec3(kNetDepth, kNetHeight, kFar - kSide));
    zone(scene, "Ami2", field, Vec3(s * sideX, up, (kBack + kSide) / 2), Vec3(kNetDepth, kNetHeight, kSide - kBack));
  }
  zone(scene, "Ami2", field, Vec3(0, up, kBack - kNetDepth / 2),
       Vec3(2 * kSide + 2 * kNetDepth, kNetHeight, kNetDepth));
  // Foul territory beyond each foul line, from a step past the plate: the pitch's own way in behind
  // the plate stays outside it.
  constexpr float kFoulStart = 1.5f, kFoulLength = 50, kFoulWidth = 30;
  const float along = kFoulStart + kFoulLength / 2, out = kFoulWidth / 2, k = std::sqrt(0.5f);
  for (float s : {-1.0f, 1.0f})
    zone(scene, "Ami3", field, Vec3(s * (along + out) * k, up, (along - out) * k),
         Vec3(kFoulWidth, kNetHeight, kFoulLength), s * 45);
}

// The strike zone just behind the plate and, behind it, the backstop that takes every pitch outside it.
void buildPlate(engine::Scene& scene, SceneObject* field) {
  box(scene, "home plate", field, Vec3(0, 0.01f, 0), Vec3(0.43f, 0.02f, 0.43f), paint("Plate", Vec4(1, 1, 1, 1)),
      Solid::None, 45);
  zone(scene, "ballTarget", field, Vec3(0, kPitchHeight, -1.2f), Vec3(0.44f, 0.7f, 1.0f));
  zone(scene, "ballTarget2", field, Vec3(0, 1.5f, -2.2f), Vec3(8, 3, 1.0f));
}

// The batter's box, marked on the ground left of the plate (its zone is among the named zones). The bat's
// pivot goes onto the player there, turned about; the bat reaches along the pivot's -x, so it crosses
// the pitch's line over the plate when the pivot's world yaw is about 85 degrees, facing centre field.
void buildBatterBox(engine::Scene& scene, SceneObject* field) {
  const Vec3 batter = kBatterSpot;
  for (float s : {-1.0f, 1.0f})
    box(scene, "batter's box line", field, batter + Vec3(s * 0.7f, 0.01f, 0), Vec3(0.05f, 0.02f, 1.6f),
        paint("Chalk", Vec4(0.95f, 0.95f, 0.95f, 1)), Solid::None);
  SceneObject* pivot = marker(scene, "bat", field, batter);
  zone(scene, "bat0", pivot, Vec3(-0.8f, 0.9f, 0), Vec3(0.6f, 0.2f, 0.25f));
}

void buildBaseBall(engine::Scene& scene, SceneObject* field) {
  SceneObject* b = shape(scene, "baseball", field, engine::render::Primitive::Sphere, Vec3(1.5f, 0.1f, kMoundDistance),
                         Vec3(0.075f), paint("Baseball", Vec4(1, 1, 1, 1)));
  b->addComponent<engine::SphereCollider>();
  // The ball flies by its own behaviour; the body only lets it touch the infield and the mound.
  auto* rb = b->addComponent<engine::RigidBody>();
  rb->setMass(0.15f);
  rb->setUseGravity(false);
  b->setLayer(kBallGameLayer);
  b->addComponent<baseBall>();
}

}  // namespace

engine::Vec3 onBallField(const engine::Vec3& local) {
  const float yaw = glm::radians(kBallFieldYaw);
  const Vec3 along(std::sin(yaw), 0, std::cos(yaw)), across(along.z, 0, -along.x);
  return kHomePlate + across * local.x + Vec3(0, local.y, 0) + along * local.z;
}

void buildBallGround(engine::Scene& scene) {
  engine::Layers::setName(kBallGameLayer, "BallGame");
  for (int other = 0; other < engine::Layers::kCount; ++other)
    engine::Layers::setCollision(kBallGameLayer, other, other == kBallGameLayer);

  SceneObject* field = marker(scene, "baseball_stadium01", nullptr, kHomePlate, kBallFieldYaw);
  Material* dirt = paint("Infield", Vec4(0.7f, 0.55f, 0.4f, 1));
  SceneObject* infield =
      box(scene, "infield", field, Vec3(0, 0.01f, 9), Vec3(20, 0.02f, 20), dirt, Solid::Walkable, 45);
  SceneObject* mound = box(scene, "pitching_mound", field, Vec3(0, 0.05f, kMoundDistance), Vec3(2.5f, 0.1f, 2.5f), dirt,
                           Solid::Walkable);
  infield->setLayer(kBallGameLayer);
  mound->setLayer(kBallGameLayer);
  zone(scene, "Ground", field, Vec3(0, 0.15f, (kBack + kFar) / 2), Vec3(2 * kSide, 0.3f, kFar - kBack));
  buildNets(scene, field);
  buildPlate(scene, field);
  buildBatterBox(scene, field);
  buildBaseBall(scene, field);
}

}  // namespace scene
