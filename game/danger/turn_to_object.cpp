// Turning a person toward a thing, and its face back to rest after a fright or a tear.
#include <cmath>

#include "engine/anim/animator.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

void Character::LookAtNow(engine::SceneObject* target) {
  if (!target) return;
  // A seated human keeps facing the way its chair faces.
  if (kind::isHuman(type) && anim && anim->getBool("SitDown")) return;
  const engine::Vec3 to = target->transform().position() - transform().position();
  if (std::abs(to.x) < 1e-5f && std::abs(to.z) < 1e-5f) return;
  transform().setRotation(engine::euler(0, std::atan2(to.x, to.z) * engine::kRad2Deg, 0));
}

void Character::NormalFace() {
  for (engine::SceneObject* brow : {eyebrow_left.get(), eyebrow_right.get()})
    if (brow) brow->transform().setLocalRotation(engine::kIdentity);
}
