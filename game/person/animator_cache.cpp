#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "game/person/character.h"

// The state tests of one frame all read the same state and transition, whatever happens meanwhile.
void Character::CacheUpdate() {
  transformForward = transform().forward();
  if (!anim || !anim->isActiveAndEnabled()) return;
  _transitionInfo = anim->transitionName(0);
  _stateInfo = anim->currentStateName(0);
}

bool Character::isAnime(const std::string& name) const { return _stateInfo == name; }

bool Character::isAnimeTransit(const std::string& name) const { return _transitionInfo == name; }

void Character::stopSound() {
  if (audioSource) audioSource->stop();
}
