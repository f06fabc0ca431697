#pragma once
// The viewport camera: with the mouse, the right button dollies, the left orbits a hidden point and
// the middle one pans up and down, each faster the farther the camera is from the point.
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}

class Viewport_0020navigation : public engine::Behaviour {
 public:
  float rotateSpeed = 10;
  float zoomSpeed = 1.2f;
  float moveSpeed = 1.9f;
  engine::Ref<engine::SceneObject> orbitVector;

  void onStart() override;
  void onAfterAnimation() override;
};
