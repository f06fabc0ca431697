/*
 * Decides from the striker's current animation whether a blow connects and for how much: only the
 * matching swing or kick gives damage above zero, which goes to getDamage2 on the victim.
 */
#include "game/danger/computer_blow.h"

#include "engine/anim/animator.h"
#include "game/person/character.h"
#include "game/scene/templates/person_controller.h"
#include "game/vocab/people.h"

namespace {
constexpr float kBlowPower = 13;
constexpr float kWeaponDamage = 50;
constexpr float kKickDamage = 10;
}  // namespace

bool landComputerBlow(Character& striker, Character& victim, bool footBlow, const std::string& part, engine::Vec3 point,
                      engine::Vec3 push) {
  if (!striker.firstAttack || !striker.anim || &striker == &victim || striker.no == people::player) return false;
  float damage = 0;
  if (footBlow) {
    if (striker.anim->stateIs("Kick")) damage = kKickDamage;
  } else if (striker.holdItem) {
    if (striker.anim->stateIs("Swing", scene::kSwingLayer) || striker.anim->stateIs("Swing3", scene::kSwingLayer))
      damage = kWeaponDamage;
  }
  if (damage <= 0) return false;
  victim.getDamage2(striker.no, part, point, push, kBlowPower, damage);
  // Closes the window even if the victim's cool-down made getDamage2 ignore the blow, so one swing
  // is never tried twice.
  striker.firstAttack = false;
  return true;
}
