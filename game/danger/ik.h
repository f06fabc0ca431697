#pragma once
// IK: on a person's animated model child, the body's IK pass in its reduced form: the tray in both
// hands, the seated look and hips, the hips down in the pool, the umbrella, and the look at a person.
#include "engine/anim/ik.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
}

class Character;

class IK : public engine::Behaviour {
 public:
  engine::Ref<Character> c1;           // the person of the model's top-level object
  engine::Ref<engine::Animator> anim;  // the model's own animator

  void onStart() override;
  void onIK(int layer) override;
  void SetIk3(engine::IKGoal goal, engine::Vec3 point);
};
