// The helicopter's weapons: a cannon whose rounds scatter a little at the muzzle, rockets and time
// bombs dropped from it.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/danger/bullet.h"
#include "game/danger/rocket.h"
#include "game/danger/time_bomb.h"
#include "game/director/object_names.h"
#include "game/person/character.h"

namespace {

using engine::Vec3;

constexpr float kScatter = 0.1f, kScatterScale = 5;  // up to 0.5 m on each axis
constexpr float kRoundSpeed = 60, kRoundDamage = 50;
enum Weapon { kGun = 0, kRocket = 1, kBomb = 2 };

engine::Ref<engine::SceneObject> makeShot(const char* path, const engine::Transform& muzzle, const Vec3& offset) {
  auto shot = engine::Templates::create(path, muzzle.position() + offset, muzzle.rotation());
  removeCloneSuffix(shot.get());
  return shot;
}

}  // namespace

void Character::heliFire() {
  // Moves only a cannon round's starting point, along the world axes; its fw stays the muzzle's
  // forward. Rockets and bombs start exactly at the muzzle.
  const Vec3 scatter = Vec3(engine::Random::range(-kScatter, kScatter), engine::Random::range(-kScatter, kScatter),
                            engine::Random::range(-kScatter, kScatter)) *
                       kScatterScale;
  // Leaving here spends no ammunition, because both counters go down only further on.
  if (!gunfire) {
    engine::log::once("heliFire.muzzle", "Character::heliFire: the helicopter has no gunFire muzzle");
    return;
  }
  const engine::Transform& muzzle = gunfire->transform();
  if (weaponNo == kRocket) {
    if (auto shot = makeShot("Rocket", muzzle, Vec3(0)))
      if (auto* r = shot->getComponent<Rocket>()) {
        r->fw = muzzle.forward();
        r->owner = no;
      }
    // Stands outside the test above, so a rocket is spent even when its template could not be
    // made.
    --magazine;
  } else if (weaponNo == kBomb) {
    if (auto shot = makeShot("TimeBomb", muzzle, Vec3(0)))
      if (auto* bomb = shot->getComponent<TimeBomb>()) bomb->trigger = true;
    --magazine;
  } else {
    // Any weapon number other than rocket or bomb ends up here. The cannon counts down reload,
    // where the other two use magazine.
    if (auto shot = makeShot("Bullet", muzzle, scatter))
      if (auto* b = shot->getComponent<bullet>()) {
        b->fw = muzzle.forward();
        b->speed = kRoundSpeed;
        b->owner = no;
        b->damage = kRoundDamage;
      }
    --reload;
  }
}
