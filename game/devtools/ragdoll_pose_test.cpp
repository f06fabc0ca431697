/*
 * Switches the whole figure to one physics state, then picks a pose by the object's name. Every
 * part lookup goes through FindDeep, so a part that is not found shows up in the log.
 */
#include "game/devtools/ragdoll_pose_test.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/danger/ragdoll_parts.h"

namespace Velmora {

void test2::onStart() {
  // Made kinematic before the pose starts, so that forces do not pull the parts away from the
  // animation.
  restoreRagDoll(true, true);
  anim = object().getComponent<engine::Animator>();
  if (!anim) return;
  if (object().name() == "f02_h_zizade") anim->crossFade("Kiss", 0);
  if (object().name() == "f02_h_ragdoll") anim->crossFade("Hug", 0);
}

void test2::restoreRagDoll(bool kinematic, bool trigger) {
  if (auto* rb = object().getComponent<engine::RigidBody>()) rb->setKinematic(kinematic);
  for (std::string_view core : ragdoll::kRagdollCore)
    ragdoll::setCorePart(FindDeep(object(), core), kinematic, trigger, ragDrag);
  // These limbs are searched for in the whole figure. The later ones depend on the spine, and
  // without it they are left unchanged.
  for (size_t i = 0; i < ragdoll::kFirstRightArmLimb; ++i) ResetSpring(ragdoll::kRagdollLimbs[i], kinematic, trigger);
  // The right arm is looked up under the spine.
  if (engine::SceneObject* spine = FindDeep(object(), "Spine"))
    for (size_t i = ragdoll::kFirstRightArmLimb; i < ragdoll::kRagdollLimbs.size(); ++i)
      ResetSpring(ragdoll::kRagdollLimbs[i], *spine, kinematic, trigger);
}

void test2::ResetSpring(std::string_view boneName, bool kinematic, bool trigger) {
  ragdoll::setLimb(FindDeep(object(), boneName), kinematic, trigger, ragDrag);
}

// Searching from `parent` keeps an object of the same name elsewhere in the figure from being
// picked.
void test2::ResetSpring(std::string_view boneName, engine::SceneObject& parent, bool kinematic, bool trigger) {
  ragdoll::setLimb(FindDeep(parent, boneName), kinematic, trigger, ragDrag);
}

engine::SceneObject* test2::FindDeep(engine::SceneObject& from, std::string_view name) {
  engine::SceneObject* found = engine::findDeepByName(&from, name);
  if (!found) engine::log::info("FindDeep fail :" + std::string(name));
  return found;
}

}  // namespace Velmora
