#pragma once
// The rope's end, dragged with the mouse: a press on its handle starts the drag, and while the
// button is held the end follows the pointer's point on the drag plane.
#include "engine/core/math.h"
#include "engine/render/screen_ray.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine {
class Collider;
class SphereCollider;
}  // namespace engine

class RopeController : public engine::Behaviour {
 public:
  static constexpr float kReach = 100;

  engine::Ref<engine::SphereCollider> ropeCollider;  // set in the scene
  engine::Ref<engine::Collider> planeCollider;       // set in the scene
  engine::render::Ray mouseRay;
  bool cached = false;
  engine::Vec3 pos{0}, prevPos{0};

  void onFrame() override;
};
