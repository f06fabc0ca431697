#pragma once
// Shared set-up for the animation tests: a body with a skeleton and an animator on a controller.
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "tests/support/engine_world.h"

namespace animtest {

struct Body {
  engine::SceneObject* root = nullptr;
  engine::Animator* animator = nullptr;
  engine::Skeleton skeleton;

  engine::Vec3 at(engine::HumanBone b) const { return skeleton.bone(b)->position(); }
};

inline Body makeBody(engine::Scene& scene, std::shared_ptr<const engine::AnimatorController> controller,
                     engine::Vec3 position = engine::Vec3(0), float height = 1.6f) {
  Body b;
  b.root = scene.create("person", position).get();
  b.skeleton = engine::Skeleton::build(*b.root, {height});
  b.animator = b.root->addComponent<engine::Animator>();
  b.animator->setController(std::move(controller));
  return b;
}

// A controller of one looping state that holds the pose.
inline std::shared_ptr<engine::AnimatorController> posing(const std::string& pose) {
  auto c = std::make_shared<engine::AnimatorController>(pose);
  c->addState(0, pose, {.length = 1, .pose = pose});
  return c;
}

inline float seconds(int frames) { return static_cast<float>(frames) * engine::Time::kDefaultFrameMicros * 1e-6f; }

}  // namespace animtest
