#pragma once
// WheelCollider: a wheel of the body on its object or above it, made of a ray cast down the body's up
// axis from the wheel's object. Each fixed step, after the behaviours' physics steps and before the
// world steps, a wheel on the ground holds the body up on its spring, drives or brakes it along the
// direction it rolls, and keeps it from sliding sideways, each within the wheel's grip. The wheel has
// no shape of its own: the body's colliders are what meet the world.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class Collider;
class RigidBody;

struct WheelHit {
  Vec3 point{0};
  Vec3 normal{0, 1, 0};
  float force = 0;  // newtons the spring pushes up with
  Ref<Collider> collider;
};

class WheelCollider : public Component {
 public:
  float radius = 0.4f;
  float suspensionDistance = 0.3f;  // how far below its object the wheel may hang
  float spring = 35000;             // newtons per metre the wheel is pushed in
  float damper = 4500;              // newtons per metre per second it is pushed in
  float grip = 1;                   // the most the tyre holds, as a share of its load
  float steerAngle = 0;             // degrees about the body's up axis
  float motorTorque = 0;            // newton metres
  float brakeTorque = 0;

  bool isGrounded() const { return grounded_; }
  // The ground under the wheel at the last step; false while it hangs free.
  bool groundHit(WheelHit& hit) const;
  // Turns per minute: the rolling speed over the ground at the last step (kept while in the air).
  float rpm() const { return rpm_; }

  void attached() override;
  void detached() override;

  // The wheel service's step.
  void step(float dt);

 private:
  RigidBody* body() const;

  bool grounded_ = false;
  WheelHit hit_;
  float rpm_ = 0;
};

}  // namespace engine
