// The single rigs switched in place: the old man's "joint" rig and the "_M" rig, whose bones carry
// their rigid bodies all the time.
#include <array>
#include <string_view>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/danger/ragdoll_parts.h"
#include "game/director/main.h"
#include "game/person/character.h"

namespace {

struct InPlaceRig {
  std::array<std::string_view, 2> roots;  // by part of the name in the joint rig, whole in the "_M" rig
  bool wholeRootNames;
  bool capsuleRoots;  // the "_M" rig's roots may carry capsules instead of boxes
  std::array<std::string_view, 11> limbs;
  size_t limbCount;
};

constexpr InPlaceRig kJointRig{
    {"joint_HipMaster", "joint_Torso"},
    false,
    false,
    {"joint_Head", "joint_LeftHip", "joint_LeftKnee", "joint_LeftFoot", "joint_RightHip", "joint_RightKnee",
     "joint_RightFoot", "joint_LeftArm", "joint_LeftElbow", "joint_RightArm", "joint_RightElbow"},
    11};
constexpr InPlaceRig kMRig{
    {"Root_M", "Spine1_M"},
    true,
    true,
    {"Head_M", "Hip_L", "Knee_L", "Hip_R", "Knee_R", "Shoulder_L", "Elbow_L", "Shoulder_R", "Elbow_R"},
    9};

void switchRig(Character& c, const InPlaceRig& rig, bool animated, bool triggers) {
  if (c.rb) c.rb->setKinematic(animated);
  engine::SceneObject& body = c.object();
  for (std::string_view root : rig.roots) {
    engine::SceneObject* bone =
        rig.wholeRootNames ? engine::findDeepByName(&body, root) : engine::findDeepByNamePart(&body, root);
    ragdoll::setCorePart(bone, animated, triggers, c.ragDrag);
    if (bone && rig.capsuleRoots)
      if (auto* capsule = bone->getComponent<engine::CapsuleCollider>()) capsule->setTrigger(triggers);
  }
  for (size_t i = 0; i < rig.limbCount; ++i) c.ResetSpring(std::string(rig.limbs[i]), animated, triggers);
}

}  // namespace

void Character::restoreRagDoll2(int no2, bool flag, bool flag2) {
  if (Character* c = Main::personAt(no2)) switchRig(*c, kJointRig, flag, flag2);
}

void Character::restoreRagDoll3(int no2, bool flag, bool flag2) {
  if (Character* c = Main::personAt(no2)) switchRig(*c, kMRig, flag, flag2);
}

void Character::ResetSpring(const std::string& boneName, bool kinematic, bool trigger) {
  ragdoll::setLimb(engine::findDeepByNamePart(&object(), boneName), kinematic, trigger, ragDrag);
}
