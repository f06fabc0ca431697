// Turning a person at once toward a thing, about the vertical only, and the look target that overrides
// the automatic one.
#include <cmath>

#include "engine/anim/animator.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

void Character::LookAtNow(engine::SceneObject* target) {
  if (target) LookAtNow(target->transform());
}

void Character::LookAtNow(const engine::Transform& target) { LookAtNow(target.position()); }

void Character::LookAtNow(engine::Vec3 point) {
  // A seated human keeps facing the way its chair faces.
  if (kind::isHuman(type) && anim && anim->getBool("SitDown")) return;
  LookAtNow2(point);
}

void Character::LookAtNow2(engine::Vec3 point) {
  const engine::Vec3 to = point - transform().position();
  // Straight above or below gives no heading; the same point is the same case.
  if (to.x == 0 && to.z == 0) return;
  transform().setRotation(engine::euler(0, glm::degrees(std::atan2(to.x, to.z)), 0));
}

void Character::LookAtTarget2(int no2) {
  lookTarget2 = no2;
  lookTarget = -1;
  lookWeight = 0;
}
