// The armed police's shot at their culprit, half a second after the aim. The shot turns to where the
// culprit is heading but flies at the hip; no rounds are counted.
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/danger/police_bullet.h"
#include "game/director/main.h"
#include "game/director/object_names.h"
#include "game/person/character.h"

namespace {
constexpr float kFlashLife = 0.5f;  // seconds
}

void Character::VuruzuFire() {
  if (isDead || murderNo < 0) return;
  // The culprit may have left the world during the aim.
  Character* culprit = Main::personAt(murderNo);
  if (!culprit) return;
  if (!gunfire) {
    engine::log::once("VuruzuFire.muzzle", "Character::VuruzuFire: person " + std::to_string(no) + " has no muzzle");
    return;
  }
  if (main) playSound(main->se2);
  const engine::Vec3 muzzle = gunfire->transform().position();
  const engine::Transform& body = culprit->transform();
  const engine::Vec3 lead = body.position() + body.forward() * culprit->speed;
  const engine::Vec3 hip =
      culprit->playerHipmaster ? culprit->playerHipmaster->transform().position() : body.position();
  if (auto shot = engine::Templates::create("PoliceBullet", muzzle, engine::lookRotation(lead - muzzle))) {
    removeCloneSuffix(shot.get());
    shot->transform().setPosition(muzzle);
    if (auto* b = shot->getComponent<PoliceBullet>()) {
      b->fw = engine::normalized(hip - muzzle);
      b->owner = no;
    }
  }
  muzzleFlash(muzzle, kFlashLife);
}
