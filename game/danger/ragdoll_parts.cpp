/*
 * Switches bones between animated and physical by setting their rigid bodies and colliders.
 * switchHipsRig looks up each bone under the body and passes the result, found or null, to
 * setCorePart or setLimb. Both leave the rigid body to setBody and differ in which collider types
 * they then set.
 */
#include "game/danger/ragdoll_parts.h"

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace ragdoll {
namespace {
void setBody(engine::SceneObject& part, bool kinematic, std::optional<float> drag) {
  auto* rb = part.getComponent<engine::RigidBody>();
  if (!rb) return;
  // With no drag given, the body keeps the drag it already had.
  if (drag) rb->setDrag(*drag);
  rb->setKinematic(kinematic);
}
}  // namespace

void setCorePart(engine::SceneObject* part, bool kinematic, bool trigger, std::optional<float> drag) {
  if (!part) return;
  setBody(*part, kinematic, drag);
  if (auto* box = part->getComponent<engine::BoxCollider>()) box->setTrigger(trigger);
}

void setLimb(engine::SceneObject* part, bool kinematic, bool trigger, std::optional<float> drag) {
  if (!part) return;
  setBody(*part, kinematic, drag);
  if (auto* capsule = part->getComponent<engine::CapsuleCollider>()) capsule->setTrigger(trigger);
  if (auto* sphere = part->getComponent<engine::SphereCollider>()) sphere->setTrigger(trigger);
}

void switchHipsRig(engine::SceneObject& body, bool kinematic, bool trigger, float drag) {
  for (std::string_view core : kRagdollCore) setCorePart(engine::findDeepByName(&body, core), kinematic, trigger, drag);
  for (size_t i = 0; i < kRagdollLimbs.size(); ++i) {
    const std::string_view limb = kRagdollLimbs[i];
    // Index 8, "LeftForeArm", is the last matched by part of its name; 9 and 10 go by whole name.
    setLimb(i < kFirstRightArmLimb ? engine::findDeepByNamePart(&body, limb) : engine::findDeepByName(&body, limb),
            kinematic, trigger, drag);
  }
}

}  // namespace ragdoll
