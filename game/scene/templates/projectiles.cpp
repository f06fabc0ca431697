// The shots: the player's "Bullet", the classmates' "NPCBullet", the police's "PoliceBullet", the
// flame gun's "FireBullet", the "Rocket", and the exploding round "Bullet2" a scene may place. Each
// flies on a kinematic body by its own behaviour (the exploding round falls on a dynamic one) and
// meets things through a trigger; all are on the shot layer, which misses the people's sensors.
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_emitter.h"
#include "game/danger/bullet.h"
#include "game/danger/bullet2.h"
#include "game/danger/fire_bullet.h"
#include "game/danger/npc_bullet.h"
#include "game/danger/police_bullet.h"
#include "game/danger/rocket.h"
#include "game/scene/authoring.h"
#include "game/scene/templates/templates.h"

namespace scene {

namespace {

using engine::render::Primitive;

constexpr int kAlongZ = 2;  // the capsule axis of the flight

engine::Ref<SceneObject> shotRoot(engine::Scene& scene, const char* name, bool dynamic = false) {
  auto root = scene.create(name);
  auto* body = root->addComponent<engine::RigidBody>();
  body->setKinematic(!dynamic);
  body->setMass(0.05f);
  return root;
}

// A capsule lying along the flight.
void capsuleAlong(SceneObject& root, float radius, float height, bool trigger) {
  auto* capsule = root.addComponent<engine::CapsuleCollider>();
  capsule->setDirection(kAlongZ);
  capsule->setRadius(radius);
  capsule->setHeight(height);
  capsule->setTrigger(trigger);
}

void sphereTrigger(SceneObject& root, float radius) {
  auto* reach = root.addComponent<engine::SphereCollider>();
  reach->setRadius(radius);
  reach->setTrigger(true);
}

// A small round shot of its colour with a trigger of its own size.
engine::Ref<SceneObject> roundShot(engine::Scene& scene, const char* name, const Vec4& colour) {
  auto root = shotRoot(scene, name);
  shape(scene, "ball", root.get(), Primitive::Sphere, Vec3(0), Vec3(0.06f), paint(name, colour));
  sphereTrigger(*root, 0.05f);
  return root;
}

engine::Ref<SceneObject> playerBullet(engine::Scene& scene) {
  auto root = shotRoot(scene, "Bullet");
  shape(scene, "ball", root.get(), Primitive::Box, Vec3(0), Vec3(0.03f, 0.03f, 0.12f),
        paint("Bullet", Vec4(0.85f, 0.7f, 0.3f, 1)));
  capsuleAlong(*root, 0.05f, 0.4f, true);
  root->addComponent<bullet>();
  return root;
}

engine::Ref<SceneObject> flame(engine::Scene& scene) {
  auto root = shotRoot(scene, "FireBullet");
  Material* fire = paint("FireBullet", Vec4(1, 0.45f, 0.05f, 0.8f));
  fire->setUnlit(true);
  shape(scene, "ball", root.get(), Primitive::Sphere, Vec3(0), Vec3(0.4f), fire);
  auto* puffs = root->addComponent<engine::render::ParticleEmitter>();
  puffs->setRate(40);
  puffs->setColour(Vec4(1, 0.5f, 0.1f, 0.8f));
  sphereTrigger(*root, 0.4f);
  root->addComponent<FireBullet>();
  return root;
}

engine::Ref<SceneObject> rocket(engine::Scene& scene) {
  auto root = shotRoot(scene, "Rocket");
  shape(scene, "ball", root.get(), Primitive::Box, Vec3(0), Vec3(0.12f, 0.12f, 0.7f),
        paint("Rocket", Vec4(0.35f, 0.4f, 0.3f, 1)));
  capsuleAlong(*root, 0.15f, 0.9f, true);  // what it meets
  capsuleAlong(*root, 0.1f, 0.8f, false);  // its hull
  root->addComponent<Rocket>();
  return root;
}

// A solid round that falls and bounces as thrown; its trigger, a little larger, bursts it.
engine::Ref<SceneObject> explodingRound(engine::Scene& scene) {
  auto root = shotRoot(scene, "Bullet2", true);
  shape(scene, "ball", root.get(), Primitive::Sphere, Vec3(0), Vec3(0.1f), paint("Bullet2", Vec4(0.8f, 0.2f, 0.1f, 1)));
  root->addComponent<engine::SphereCollider>()->setRadius(0.05f);
  sphereTrigger(*root, 0.08f);
  root->addComponent<bullet2>();
  return root;
}

void addShot(const char* path, engine::Ref<SceneObject> (*make)(engine::Scene&)) {
  engine::Templates::add(path, [make](engine::Scene& scene) {
    auto root = make(scene);
    setLayerDeep(*root, kShotLayer);
    return root;
  });
}

}  // namespace

void registerProjectileTemplates() {
  engine::Layers::setName(kShotLayer, "Shot");
  engine::Layers::setCollision(kShotLayer, kItemSensorLayer, false);
  engine::Layers::setCollision(kShotLayer, kZoneSensorLayer, false);
  addShot("Bullet", playerBullet);
  addShot("NPCBullet", [](engine::Scene& s) {
    auto root = roundShot(s, "NPCBullet", Vec4(0.9f, 0.8f, 0.3f, 1));
    root->addComponent<NPCbullet>();
    return root;
  });
  addShot("PoliceBullet", [](engine::Scene& s) {
    auto root = roundShot(s, "PoliceBullet", Vec4(0.3f, 0.5f, 0.95f, 1));
    root->addComponent<PoliceBullet>();
    return root;
  });
  addShot("FireBullet", flame);
  addShot("Rocket", rocket);
  addShot("Bullet2", explodingRound);
}

}  // namespace scene
