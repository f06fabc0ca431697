#include "engine/anim/animator.h"
#include "game/person/character.h"

// The state tests of one frame all read the same state and transition, whatever happens meanwhile.
void Character::CacheUpdate() {
  if (!anim || !anim->isActiveAndEnabled()) return;
  _transitionInfo = anim->transitionName(0);
  _stateInfo = anim->currentStateName(0);
}
