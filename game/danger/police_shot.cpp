// The armed police's shot at their culprit, half a second after the aim.
#include "engine/core/math.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

namespace {
constexpr int kShotPower = 30;
constexpr float kShotDamage = 20;
constexpr float kMuzzleHeight = 1.3f;  // metres above the feet when the model carries no gun muzzle
}  // namespace

void Character::VuruzuFire() {
  if (isDead || murderNo < 0) return;
  if (main) playSound(main->se2);
  Character* culprit = Main::personAt(murderNo);
  // Officers do not hurt one another.
  if (!culprit || culprit->type == kind::vuruzu) return;
  const engine::Vec3 muzzle =
      gunfire ? gunfire->transform().position() : transform().position() + engine::Vec3(0, kMuzzleHeight, 0);
  engine::SceneObject* hip = culprit->playerHipmaster.get();
  const engine::Vec3 aim = hip ? hip->transform().position() : culprit->transform().position();
  // The shot strikes the culprit's hip in the moment it is fired.
  culprit->getDamage3(no, hip ? hip->name() : "Hips", aim, engine::normalized(aim - muzzle), kShotPower, kShotDamage);
}
