// The player's gun: one shot per call, the spent case it throws out and the muzzle flash.
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/danger/bullet.h"
#include "game/danger/fire_bullet.h"
#include "game/danger/rocket.h"
#include "game/director/object_names.h"
#include "game/person/character.h"
#include "game/world/weapon.h"

namespace {

using engine::Vec3;

constexpr float kFlashAhead = 1;      // metres along the shot
constexpr float kFlashLife = 0.6f;    // seconds
constexpr float kCaseLife = 6;        // seconds a spent case lies about
constexpr float kCaseRight = 0.05f;   // metres to the gun's right of the muzzle
constexpr float kPistolCase = 0.15f;  // metres behind the muzzle for the pistol and the UZI
constexpr float kRifleCase = 0.5f;    // and for the others
constexpr int kShotgunPellets = 4;

struct Round {
  float speed;   // m/s
  float damage;  // both the power and the damage of the hit
  Vec3 spread;   // the largest offset from the muzzle on each world axis
};

Round roundOf(std::string_view gun) {
  if (gun == "Shotgun") return {25, 20, Vec3(0.35f, 0.2f, 0.2f)};
  if (gun == "UZI") return {30, 16, Vec3(0.1f)};
  if (gun == "Pistol") return {25, 20, Vec3(0)};
  if (gun == "Revolver") return {30, 45, Vec3(0)};
  if (gun == "Mk98") return {45, 50, Vec3(0)};
  return {40, 50, Vec3(0)};
}

Vec3 drawOffset(const Vec3& spread) {
  if (spread == Vec3(0)) return spread;
  return {engine::Random::range(-spread.x, spread.x), engine::Random::range(-spread.y, spread.y),
          engine::Random::range(-spread.z, spread.z)};
}

// A shot object from its template, named as the shots recognise one another.
engine::Ref<engine::SceneObject> makeShot(const char* path, const engine::Transform& muzzle, const Vec3& offset) {
  auto shot = engine::Templates::create(path, muzzle.position() + offset, muzzle.rotation());
  removeCloneSuffix(shot.get());
  return shot;
}

}  // namespace

void Character::fire() {
  if (!isAimWeapon() || reload < 1 || !holdItem) return;
  auto* gun = holdItem->getComponent<weapon>();
  if (!gun || gun->bullets < 1) return;
  if (!gunfire) {
    engine::log::once("fire.muzzle", "Character::fire: the held " + holdItem->name() + " has no aimed muzzle");
    return;
  }
  const engine::Transform& muzzle = gunfire->transform();
  // Facing the camera, the aim point lies behind the person: the shot goes where the gun points.
  const bool facingCamera =
      cameraTransform && glm::dot(transform().forward(), cameraTransform->transform().forward()) < 0;
  const Vec3 d = facingCamera || !gunTarget ? muzzle.forward()
                                            : engine::normalized(gunTarget->transform().position() - muzzle.position());
  const std::string& name = holdItem->name();
  if (name == "RocketLauncher") {
    if (auto shot = makeShot("Rocket", muzzle, Vec3(0)))
      if (auto* r = shot->getComponent<Rocket>()) {
        r->fw = d;
        r->owner = no;
      }
  } else if (name == "flamegun") {
    if (auto shot = makeShot("FireBullet", muzzle, Vec3(0)))
      if (auto* f = shot->getComponent<FireBullet>()) {
        f->fw = d;
        f->owner = no;
      }
  } else {
    const Round round = roundOf(name);
    const int pellets = name == "Shotgun" ? kShotgunPellets : 1;
    for (int i = 0; i < pellets; ++i) {
      if (auto shot = makeShot("Bullet", muzzle, drawOffset(round.spread)))
        if (auto* b = shot->getComponent<bullet>()) {
          b->fw = d;
          b->owner = no;
          b->speed = round.speed;
          b->damage = round.damage;
        }
      cartridge(muzzle);
    }
  }
  // One round of the magazine per pull of the trigger, however many pellets it spreads.
  --gun->bullets;
  --reload;
  muzzleFlash(muzzle.position() + d * kFlashAhead, kFlashLife);
}

void Character::cartridge(const engine::Transform& gun) {
  const std::string held = holdItem ? holdItem->name() : "";
  if (held == "Revolver") return;
  const float behind = held == "Pistol" || held == "UZI" ? kPistolCase : kRifleCase;
  auto spent = engine::Templates::create(
      "cartridge", gun.position() - gun.forward() * behind + gun.right() * kCaseRight, gun.rotation());
  if (!spent) return;
  removeCloneSuffix(spent.get());
  if (auto* rb = spent->getComponent<engine::RigidBody>()) {
    const Vec3 kick = gun.up() + gun.right() + gun.forward() * engine::Random::range(-0.1f, 0.1f);
    rb->addForce(kick * engine::Random::range(0.3f, 0.5f), engine::ForceMode::Impulse);
  }
  engine::destroy(spent.get(), kCaseLife);
}

void Character::muzzleFlash(engine::Vec3 at, float life) {
  if (auto flash = engine::Templates::create(ps3, at)) engine::destroy(flash.get(), life);
}
