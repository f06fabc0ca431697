// Pistol fire of computer-driven people: the order aims and triggers "Fire", the shot leaves half a
// second later. The armed police never run out of rounds.
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/danger/npc_bullet.h"
#include "game/director/main.h"
#include "game/director/object_names.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/world/weapon.h"

namespace {
constexpr float kAimBeforeShot = 0.5f;  // seconds
constexpr float kFlashLife = 0.5f;
}  // namespace

void Character::NPCfire(int target) {
  if (target < 0 || isDead || (type != kind::vuruzu && reload <= 0)) return;
  NPCfireTarget = target;
  if (anim) anim->setTrigger("Fire");
  callLater(static_cast<void (Character::*)()>(&Character::NPCfire), kAimBeforeShot);
}

void Character::NPCfire() {
  if (isDead) return;
  // The target may have left the world during the aim.
  Character* target = Main::personAt(NPCfireTarget);
  if (!target) return;
  if (!gunfire) {
    engine::log::once("NPCfire.muzzle", "Character::NPCfire: person " + std::to_string(no) + " has no muzzle");
    return;
  }
  if (main) playSound(main->se2);
  const engine::Vec3 muzzle = gunfire->transform().position();
  const engine::Vec3 root = target->transform().position();
  const engine::Vec3 aim = target->playerTorso ? target->playerTorso->transform().position() : root;
  if (auto shot = engine::Templates::create("NPCBullet", muzzle, engine::lookRotation(root - muzzle))) {
    removeCloneSuffix(shot.get());
    if (auto* b = shot->getComponent<NPCbullet>()) {
      b->fw = engine::normalized(aim - muzzle);
      b->owner = no;
    }
  }
  if (type != kind::vuruzu) {
    if (auto* gun = holdItem ? holdItem->getComponent<weapon>() : nullptr) --gun->bullets;
    --reload;
  }
  muzzleFlash(muzzle, kFlashLife);
}
