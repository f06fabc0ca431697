// Explosions and fast thrown objects: health only, with no attacker, blood, opinion or reaction beyond
// the hurt animation; a fatal blast still counts a teacher's death.
#include <string>

#include "engine/anim/animator.h"
#include "game/danger/damage_steps.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

namespace {

constexpr float kBlastCoolDown = 0.2f;  // seconds

}  // namespace

void Character::getDamage(int attacker, std::string /*part*/, engine::Vec3 /*point*/, engine::Vec3 push,
                          int attackPower, float damage) {
  if (isExit || isDead || timer3 > 0) return;
  timer3 = kBlastCoolDown;
  hp -= damage;
  if (hp > 0) {
    if (anim) anim->setTrigger("damage");
    damage::sayOuch(*this);
    return;
  }
  if (damage::attackerOf(*this, attacker) == people::player) damage::dropKillCoins(*this);
  killedVoice(no);
  hp = 0;
  kill(push, static_cast<float>(attackPower));
  damage::endGameIfPlayer(*this);
  if (kind::isStaff(type) && main) ++main->teacherKillCount;
}
