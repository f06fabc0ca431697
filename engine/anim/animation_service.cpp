#include "engine/anim/animation_service.h"

#include <algorithm>

#include "engine/anim/animator.h"

namespace engine {

void AnimationService::add(Animator* animator) { animators_.push_back(animator); }

void AnimationService::remove(Animator* animator) {
  animators_.erase(std::remove(animators_.begin(), animators_.end(), animator), animators_.end());
}

void AnimationService::animationStep(float dt) {
  // By index: an event handler or onIK may add animators.
  for (size_t i = 0; i < animators_.size(); ++i) {
    Animator* a = animators_[i];
    if (a->alive() && a->isActiveAndEnabled()) a->step(dt);
  }
}

}  // namespace engine
