#pragma once
// Hangs the bear on the rope's end: after animation every frame the bear is put at the end plus an
// offset.
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}

class Attach : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> ropeEnd, bear;  // set in the scene
  engine::Vec3 offset{0};                          // set in the scene

  void onAfterAnimation() override;
};
