#include "engine/physics/wheel_collider.h"

#include <algorithm>
#include <vector>

#include "engine/physics/casts.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr float kTwoPi = 6.2831853f;
// A tyre takes out this share of its slip each step: all of it would overshoot, since the four
// tyres pull on one body.
constexpr float kSlipTakenPerStep = 0.5f;

// Steps every wheel of the scene before the physics world steps (it runs at -100).
class WheelService : public SceneService {
 public:
  explicit WheelService(Scene&) {}
  int order() const override { return -200; }
  void physicsStep(float dt) override {
    for (auto* w : std::vector<WheelCollider*>(wheels)) w->step(dt);
  }
  std::vector<WheelCollider*> wheels;
};

// The nearest hit below the wheel that is not a part of its own body.
bool groundBelow(const Vec3& from, const Vec3& down, float reach, const RigidBody* own, RaycastHit& hit) {
  Vec3 start = from;
  float left = reach;
  for (int tries = 0; tries < 4 && left > 0; ++tries) {
    if (!Physics::rayCast(start, down, left, Layers::kDefaultRaycastLayers, hit)) return false;
    if (hit.rigidBody.get() != own) {
      hit.distance = reach - left + hit.distance;
      return true;
    }
    const float past = hit.distance + 0.01f;
    start += down * past;
    left -= past;
  }
  return false;
}

}  // namespace

void WheelCollider::attached() { scene().service<WheelService>().wheels.push_back(this); }

void WheelCollider::detached() {
  if (auto* s = scene().findService<WheelService>()) std::erase(s->wheels, this);
}

bool WheelCollider::groundHit(WheelHit& hit) const {
  if (grounded_) hit = hit_;
  return grounded_;
}

RigidBody* WheelCollider::body() const { return object().getComponentInParent<RigidBody>(); }

void WheelCollider::step(float dt) {
  RigidBody* b = body();
  if (!b || b->isKinematic() || !isActiveAndEnabled() || !(dt > 0)) {
    grounded_ = false;
    return;
  }
  const Vec3 up = b->transform().up();
  const float reach = suspensionDistance + radius;
  RaycastHit ground;
  grounded_ = groundBelow(transform().position(), -up, reach, b, ground);
  if (!grounded_) return;
  // The damper reads how fast the body comes down at the wheel: differencing the cast's distances
  // would magnify its millimetres of noise.
  const float compression = std::clamp(reach - ground.distance, 0.0f, reach);
  const float closing = -glm::dot(b->pointVelocity(transform().position()), up);
  const float load = std::max(0.0f, spring * compression + damper * closing);
  hit_ = {ground.point, ground.normal, load, ground.collider};

  // The tyre's share of the body, to know what force stops it sliding within one step.
  const auto wheels = b->object().getComponentsInChildren<WheelCollider>();
  const float share = b->mass() / static_cast<float>(std::max<size_t>(wheels.size(), 1));
  const Vec3 rolling = normalized(projectOnPlane(angleAxis(steerAngle, up) * b->transform().forward(), ground.normal));
  const Vec3 side = normalized(glm::cross(ground.normal, rolling));
  const Vec3 velocity = b->pointVelocity(ground.point);
  const float along = glm::dot(velocity, rolling);
  const float across = glm::dot(velocity, side);
  const float most = grip * load;

  float push = motorTorque / radius;
  const float stop = std::min(std::max(brakeTorque, 0.0f) / radius, std::abs(along) * share / dt * kSlipTakenPerStep);
  push -= along > 0 ? stop : -stop;
  push = std::clamp(push, -most, most);
  const float hold = std::clamp(-across * share / dt * kSlipTakenPerStep, -most, most);

  // The tyre's pull acts level with the centre of mass, so it steers the body without rolling it over.
  const Vec3 level = ground.point + up * glm::dot(b->worldCentreOfMass() - ground.point, up);
  b->addForceAtPosition(up * load, ground.point);
  b->addForceAtPosition(rolling * push + side * hold, level);
  rpm_ = along / (kTwoPi * radius) * 60.0f;
}

}  // namespace engine
