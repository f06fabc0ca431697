// Guns and what firing one leaves: the ammunition and muzzle of each gun item, the ejected shell casing
// and the muzzle flash.
#include <string_view>

#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_emitter.h"
#include "game/scene/authoring.h"
#include "game/scene/templates/templates.h"
#include "game/world/weapon.h"

namespace scene {

namespace {

using engine::render::Primitive;

struct Ammunition {
  std::string_view gun;
  int maxBullets;
  int magazine;  // spare magazines it comes with
};
constexpr Ammunition kAmmunition[] = {
    {"Pistol", 12, 3}, {"UZI", 30, 3},      {"Revolver", 6, 3},  {"Shotgun", 8, 3},        {"Mk98", 5, 3},
    {"Ak-47", 30, 3},  {"M4_Rifle", 30, 3}, {"flamegun", 20, 3}, {"RocketLauncher", 1, 5},
};

// The muzzle sits just past the front of the gun item's box, which is 0.6 m long.
const Vec3 kMuzzle(0, 0.03f, 0.32f);

// A spent case is tiny and short-lived; it stays out of sight lines and ground probes.
engine::Ref<SceneObject> cartridge(engine::Scene& scene) {
  auto root = scene.create("cartridge");
  shape(scene, "case", root.get(), Primitive::Cylinder, Vec3(0), Vec3(0.012f, 0.02f, 0.012f),
        paint("Brass", Vec4(0.85f, 0.65f, 0.2f, 1)));
  root->addComponent<engine::BoxCollider>()->setSize(Vec3(0.012f, 0.04f, 0.012f));
  root->addComponent<engine::RigidBody>()->setMass(0.01f);
  setLayerDeep(*root, engine::Layers::kIgnoreRaycast);
  return root;
}

engine::Ref<SceneObject> muzzleFlash(engine::Scene& scene) {
  auto root = scene.create("GunFire");
  Material* m = paint("GunFire", Vec4(1, 0.85f, 0.3f, 0.9f));
  m->setUnlit(true);
  shape(scene, "flash", root.get(), Primitive::Sphere, Vec3(0), Vec3(0.12f), m);
  auto* sparks = root->addComponent<engine::render::ParticleEmitter>();
  sparks->setRate(0);
  sparks->setLife(0.2f);
  sparks->setSpeed(3);
  sparks->setSpread(30);
  sparks->setSize(0.03f);
  sparks->setColour(Vec4(1, 0.8f, 0.3f, 1));
  sparks->emit(12);
  return root;
}

}  // namespace

void equipGun(SceneObject& item) {
  for (const Ammunition& a : kAmmunition) {
    if (item.name() != a.gun) continue;
    auto* record = item.addComponent<weapon>();
    record->maxBullets = record->bullets = a.maxBullets;
    record->magazine = a.magazine;
    marker(item.scene(), "gunFire", &item, kMuzzle);
    return;
  }
}

void registerGunTemplates() {
  engine::Templates::add("cartridge", cartridge);
  engine::Templates::add("GunFire", muzzleFlash);
}

}  // namespace scene
