// Damage, forgetting dead culprits and fleeing: a blow takes hit points once per cool-down, and a
// person without any dies without blood.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/joints.h"
#include "engine/render/mesh_renderer.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/world/chair.h"

namespace {

constexpr double kDamageCoolDown = 0.4;  // seconds; one blow lands once however many parts it touches
constexpr float kFleeStartle = 0.5f;     // seconds frozen before running

}  // namespace

void Character::getDamage2(int /*attacker*/, std::string /*part*/, engine::Vec3 /*point*/, engine::Vec3 push,
                           float attackPower, float damage) {
  if (isDead) return;
  const double now = engine::Time::secondsSinceStart();
  if (lastDamageTime >= 0 && now - lastDamageTime < kDamageCoolDown) return;
  lastDamageTime = static_cast<float>(now);
  hp -= damage;
  if (anim) anim->setTrigger("damage");
  if (hp <= 0) {
    hp = 0;
    noBloodkill(push, attackPower, 0);
  }
}

void Character::updateMurderNo() {
  for (auto& person : Main::chcc) {
    if (!person || person->isDead || person->murderNo < 0) continue;
    const Character* culprit = Main::personAt(person->murderNo);
    if (!culprit || culprit->isDead || kind::isZombie(culprit->type)) person->murderNo = -1;
  }
}

engine::Routine Character::stateEscape2() {
  if (WarnImage) WarnImage->setEnabled(true);
  wait = true;
  co_await engine::waitSeconds(kFleeStartle);
  wait = false;
  if (WarnImage) WarnImage->setEnabled(false);
  getEscapeGoalPos();
  calcPath();
  isGoal = false;
  isGoal2 = false;
  while (!isGoal && !isGoal2) co_await engine::nextFrame();
  state = st::freetime;
  newGoalTanomu = true;
}
