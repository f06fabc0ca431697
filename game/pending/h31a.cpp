// A computer-driven person's shot at a person: the firing pose, the target kept.
#include "engine/anim/animator.h"
#include "game/person/character.h"

void Character::NPCfire(int no2) {
  NPCfireTarget = no2;
  if (anim) anim->setTrigger("Fire");
}
