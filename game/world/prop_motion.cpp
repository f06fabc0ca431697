/*
 * Drives simple prop motions, each behaviour overwriting or advancing its own transform every
 * frame or physics step.
 */
#include "game/world/prop_motion.h"

#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace {

constexpr float kTurnRate = 70;  // degrees a second

}  // namespace

// At the default 5 degrees, 60 frames a second give 300 degrees a second.
void Rotate::onFrame() { transform().rotate(engine::Vec3(0, 0, speed)); }

void rotate::onStart() {
  rb = object().getComponent<engine::RigidBody>();
  angle = 0;
}

void rotate::onPhysicsStep() {
  angle += kTurnRate * engine::Time::physicsStep();
  if (rb) rb->transform().setRotation(engine::angleAxis(angle, engine::vec3::up));
}

void FaceToCamera::onFrame() { transform().setRotation(engine::euler(0, static_cast<float>(rotY), 0)); }

void FollowBone::onFrame() {
  // Only the position is copied; the follower keeps its own rotation.
  if (Follow && Target) transform().setPosition(Target->transform().position());
}
