#pragma once
// Runs every enabled animator of a scene at the frame's animation step.
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

class Animator;

class AnimationService : public SceneService {
 public:
  explicit AnimationService(Scene&) {}

  // Animators register themselves as they are attached to and detached from objects.
  void add(Animator* animator);
  void remove(Animator* animator);

  // Advances, poses and runs the IK pass of each active, enabled animator, in the order they were made.
  void animationStep(float dt) override;

 private:
  std::vector<Animator*> animators_;
};

}  // namespace engine
