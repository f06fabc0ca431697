/*
 * onStart pairs each collider with its visible wheel; each physics step then sets steering, motor
 * and brake on the colliders and poses the meshes from them. CarMove works on the collider lists
 * and UpdateWheels on the pairs, so a collider without a mesh still drives or steers.
 */
#include "game/devtools/car_controller.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"

void CarController::onStart() {
  if (auto* rb = object().getComponent<engine::RigidBody>(); rb && MassCenter)
    rb->setCentreOfMass(MassCenter->transform().localPosition());
  wheels.clear();
  auto add = [this](const auto& colliders, const auto& meshes) {
    // Stops at the shorter list and skips pairs with an empty half.
    for (size_t i = 0; i < colliders.size() && i < meshes.size(); ++i)
      if (colliders[i] && meshes[i]) wheels.push_back(SetupWheels(*meshes[i], *colliders[i]));
  };
  add(WheelColForward, wheelsMeshF);
  add(WheelColBack, wheelsMeshB);
}

CarController::WheelData CarController::SetupWheels(engine::SceneObject& wheel, engine::WheelCollider& collider) {
  return {&wheel, &collider, wheel.transform().localPosition(), 0};
}

void CarController::onPhysicsStep() {
  // Steering is set first, so the meshes show this step's angle.
  CarMove(engine::Input::axis("Vertical"), engine::Input::axis("Horizontal"));
  UpdateWheels();
}

void CarController::CarMove(float throttle, float steering) {
  for (const auto& w : WheelColForward)
    if (w) w->steerAngle = maxAngle * steering;
  for (const auto& w : WheelColBack) {
    if (!w) continue;
    if (throttle != 0) {
      w->brakeTorque = 0;
      w->motorTorque = maxAccelerate * throttle;
    } else {
      w->brakeTorque = maxBrake;  // the motor torque stays as it was
    }
  }
}

void CarController::UpdateWheels() {
  const engine::Vec3 up = transform().up();
  for (auto& w : wheels) {
    if (!w.wheelTransform || !w.col) continue;
    engine::Transform& mesh = w.wheelTransform->transform();
    engine::Vec3 local = mesh.localPosition();
    engine::WheelHit hit;
    if (w.col->groundHit(hit)) {
      const float d = glm::dot(mesh.position() - hit.point, up);
      // Shifts the wheel until its centre is one radius above the contact: at d = 0.5 it drops by
      // 0.12.
      local.y -= d - wheelRadius;
    } else {
      // Off the ground the wheel hangs wheelOffset below its starting height.
      local.y = w.wheelStartPos.y - wheelOffset;
    }
    mesh.setLocalPosition(local);
    // One turn a minute is 6 degrees a second, so 100 rpm over a 0.02 s step adds 12 degrees.
    w.rotation = std::fmod(w.rotation + engine::Time::physicsStep() * w.col->rpm() * 360.0f / 60.0f, 360.0f);
    // fmod keeps the sign, so rolling backwards from 0 by 12 degrees gives -12, stored as 348.
    if (w.rotation < 0) w.rotation += 360;
    mesh.setLocalEulerAngles(engine::Vec3(w.rotation, w.col->steerAngle, 90));
  }
}
