// The animator's body: finding the bones, posing them from the layers, and the IK pass.
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {

namespace {

// Used when two states of one layer cross-fade. That blend covers the whole body, and the layer's
// own mask is applied later, in applyPose.
const BoneMask kAllBones = allBones();

// How much of the body weight of a look-at the chest takes; the head turns the rest of the way.
constexpr float kChestLookShare = 0.5f;

// One arm or leg as the IK pass bends it. kLimbs is indexed by the IKGoal value, so its rows must
// stay in the order of that enum.
struct Limb {
  HumanBone upper, mid, end;
  Vec3 bendAxis;  // body axes: the way a straight limb folds (elbows forward, knees back)
};
constexpr Limb kLimbs[kIKGoalCount] = {
    {HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::LeftFoot, {1, 0, 0}},
    {HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HumanBone::RightFoot, {1, 0, 0}},
    {HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand, {-1, 0, 0}},
    {HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand, {-1, 0, 0}},
};

// Only upper bones have an entry in the table. The other bones get a default axis, which applyIK
// does not read, as it takes localBend from a limb's upper bone.
Vec3 bendAxisFor(HumanBone b) {
  for (const auto& l : kLimbs)
    if (l.upper == b) return l.bendAxis;
  return vec3::right;
}

}  // namespace

// Reads the bindings as they stand and looks nothing up, so it can be const; bone() calls
// ensureBound first for that reason.
Transform* Animator::boneTransform(HumanBone b) const {
  SceneObject* o = bones_[index(b)].object.get();
  return o ? &o->transform() : nullptr;
}

Transform* Animator::bone(HumanBone b) {
  ensureBound();
  return boneTransform(b);
}

void Animator::ensureBound() {
  // A raw pointer whose reference no longer holds marks a bone that was found and then destroyed.
  // A bone that was never found has no raw pointer, so a body lacking optional bones is not
  // searched again on each call.
  if (bound_) {
    // A bone destroyed under us (the body replaced) means looking them up again.
    for (const auto& b : bones_)
      if (b.object.rawPointer() && !b.object) {
        rebind();
        return;
      }
    return;
  }
  rebind();
}

void Animator::rebind() {
  // Set before the search, so an object with no bones also counts as bound and is not searched
  // again each time.
  bound_ = true;
  const Skeleton found = Skeleton::find(object());
  const Transform& body = transform();
  hasBones_ = false;
  for (int i = 0; i < kHumanBoneCount; ++i) {
    const HumanBone b = humanBone(i);
    SceneObject* o = found.boneObject(b);
    BoneBinding& binding = bones_[i];
    hasBones_ = hasBones_ || o;
    // By now the bone may hold an animated pose, and reading it again would make that pose its
    // rest. The skip also leaves bodyScale_ alone while the hips are the same object.
    if (o && binding.object.get() == o) continue;  // still in place: keep its rest pose
    binding = {};
    if (!o) continue;
    const Transform& t = o->transform();
    // Takes a direction from body axes to world and on into the bone's axes. Stored that way, the
    // facing and bend axes turn with the bone once it is posed.
    const Quat toBone = glm::inverse(t.rotation()) * body.rotation();
    binding = {o, t.localRotation(), t.localPosition(), toBone * vec3::forward, toBone * bendAxisFor(b)};
    if (b == HumanBone::Hips) {
      // Hips at twice the standard height give a scale of 2, so applyPose doubles the pose's hips
      // offset. Hips at or below 0.01 give no usable ratio and fall back to 1.
      const float hipsHeight = body.inverseTransformPoint(t.position()).y;
      bodyScale_ = hipsHeight > 0.01f ? hipsHeight / Skeleton::kStandardHipsHeight : 1.0f;
    }
  }
  if (!hasBones_) {
    log::once(
        "anim.nobones." + object().name(),
        "Animator on '" + object().name() + "': no humanoid bones below it; its states play but nothing is posed");
    return;
  }
  for (int i = 0; i < kHumanBoneCount; ++i)
    if (!bones_[i].object && isRequired(humanBone(i)))
      log::once("anim.bone." + object().name() + "." + std::string(humanBoneName(humanBone(i))),
                "Animator on '" + object().name() + "': no bone '" + std::string(humanBoneName(humanBone(i))) +
                    "' below it; that bone is not posed");
}

// Writes the layer's pose to `out` and its hold on the body to `coverage`: 0 when no state drives
// a pose, 1 when the state or both ends of a fade do, and a part of 1 when only one end does. Uses
// statePose_ as scratch space.
void Animator::evaluateLayer(int layer, Pose& out, float& coverage) {
  const AnimatorLayer& data = controller_->layers()[layer];
  const LayerPlayback& p = layers_[layer];
  out.reset();
  coverage = 0;
  if (p.current.state < 0) return;
  const AnimatorState& from = data.states[p.current.state];
  if (from.pose) {
    from.pose(posePhase(from, p.current.time), out);
    coverage = 1;
  }
  if (!p.inTransition()) return;
  const AnimatorState& to = data.states[p.next.state];
  const float w = p.fade();
  // Fading out to a state that drives nothing: at fade 0.25 coverage is 0.75, so a layer of weight
  // 0.5 blends in at 0.375 and the layers below show through more as the fade runs.
  if (!to.pose) {
    coverage *= 1 - w;
    return;
  }
  statePose_.reset();
  to.pose(posePhase(to, p.next.time), statePose_);
  if (coverage > 0) {
    blend(out, statePose_, w, kAllBones);
  } else {
    // Fading in from a state that drives nothing: the pose is whole, its hold on the body grows.
    out = statePose_;
    coverage = w;
  }
}

// Builds the pose from the bottom layer up, then writes it over the found bones. Each result is
// worked out from the rest pose, not from the bone's present one, so last frame's IK turns do not
// add up.
void Animator::applyPose() {
  pose_.reset();
  const auto& layers = controller_->layers();
  for (size_t l = 0; l < layers_.size(); ++l) {
    // Layer 0 counts in full whatever weight is stored for it, as there is nothing below it to
    // show through.
    const float layerWeight = l == 0 ? 1.0f : layers_[l].weight;
    if (layerWeight <= 0) continue;
    float coverage = 0;
    evaluateLayer(static_cast<int>(l), layerPose_, coverage);
    blend(pose_, layerPose_, layerWeight * coverage, layers[l].mask);
  }
  for (int i = 0; i < kHumanBoneCount; ++i) {
    Transform* t = boneTransform(humanBone(i));
    if (!t) continue;
    // The pose rotation is applied on top of the rest rotation, in the parent's axes; an identity
    // rotation leaves the bone at rest.
    t->setLocalRotation(pose_.rotation[i] * bones_[i].restRotation);
  }
  // The hips are the one bone whose position is written. This also takes back a setBodyPosition
  // from the frame before.
  if (Transform* hips = boneTransform(HumanBone::Hips))
    hips->setLocalPosition(bones_[index(HumanBone::Hips)].restPosition + pose_.hipsOffset * bodyScale_);
}

// --- IK pass ---

bool Animator::inIKPass(std::string_view call) const {
  if (ikPass_) return true;
  log::once("anim.ikoutside." + std::string(call),
            "Animator on '" + object().name() + "': " + std::string(call) + " outside onIK is ignored");
  return false;
}

// The position alone moves nothing: the goal's weight starts each pass at 0 and must be raised as
// well.
void Animator::setIKPosition(IKGoal goal, const Vec3& position) {
  if (inIKPass("setIKPosition") && goal != IKGoal::Count) {
    goals_[static_cast<int>(goal)].position = position;
    goals_[static_cast<int>(goal)].positionSet = true;
  }
}
Vec3 Animator::getIKPosition(IKGoal goal) const {
  if (goal == IKGoal::Count) return Vec3(0);
  const GoalRequest& g = goals_[static_cast<int>(goal)];
  // The set position is returned even while its weight is still 0. Unlike the setters, this may be
  // called outside the pass.
  if (g.positionSet) return g.position;
  const Transform* end = boneTransform(kLimbs[static_cast<int>(goal)].end);
  return end ? end->position() : transform().position();
}
void Animator::setBodyPosition(const Vec3& position) {
  if (inIKPass("setBodyPosition")) bodyPosition_ = position;
}
void Animator::setIKPositionWeight(IKGoal goal, float weight) {
  if (inIKPass("setIKPositionWeight") && goal != IKGoal::Count)
    goals_[static_cast<int>(goal)].positionWeight = clamp01(weight);
}
void Animator::setIKRotation(IKGoal goal, const Quat& rotation) {
  if (inIKPass("setIKRotation") && goal != IKGoal::Count) goals_[static_cast<int>(goal)].rotation = rotation;
}
void Animator::setIKRotationWeight(IKGoal goal, float weight) {
  if (inIKPass("setIKRotationWeight") && goal != IKGoal::Count)
    goals_[static_cast<int>(goal)].rotationWeight = clamp01(weight);
}
void Animator::setLookAtPosition(const Vec3& position) {
  if (inIKPass("setLookAtPosition")) look_.position = position;
}
void Animator::setLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight) {
  // Carries the position over, so setLookAtPosition and setLookAtWeight may be called in either
  // order.
  if (inIKPass("setLookAtWeight"))
    look_ = {look_.position,      clamp01(weight),     clamp01(bodyWeight),
             clamp01(headWeight), clamp01(eyesWeight), clamp01(clampWeight)};
}

// Collects requests from all behaviours and layers into one shared set, so for the same goal the
// last call wins. Clearing the set afterwards means a goal must be set again each frame to hold.
void Animator::runIKPass() {
  ikPass_ = true;
  const auto& layers = controller_->layers();
  for (size_t l = 0; l < layers.size(); ++l) {
    if (l != 0 && !layers[l].ikPass) continue;
    // By index: a behaviour may add parts to the object from its onIK.
    for (size_t i = 0; i < object().components().size(); ++i) {
      auto* b = dynamic_cast<Behaviour*>(object().components()[i].get());
      if (b && b->alive() && b->started() && b->isActiveAndEnabled()) b->onIK(static_cast<int>(l));
    }
  }
  ikPass_ = false;
  // Behaviours get their onIK even when the body has no bones; their requests are then simply
  // dropped.
  if (hasBones_) applyIK();
  goals_ = {};
  look_ = {};
  bodyPosition_.reset();
}

// The order matters: goals are world points, so moving the hips after the limbs had reached them
// would carry hands and feet off again.
void Animator::applyIK() {
  if (bodyPosition_)
    if (Transform* hips = boneTransform(HumanBone::Hips)) hips->setPosition(*bodyPosition_);
  // Look-at first: turning the chest carries the arms, which the hand goals then put right.
  if (look_.weight > 0) {
    const Quat body = transform().rotation();
    const float maxDegrees = 180 * (1 - look_.clamp);
    const auto turn = [&](HumanBone b, float w) {
      if (Transform* t = boneTransform(b))
        turnToward(*t, bones_[index(b)].localFacing, look_.position, w, body, maxDegrees);
    };
    // With weight 1 and body 0.5 the chest turns by 0.25. Chest, head and eyes go in this order so
    // that each starts from where the turns before it left it.
    turn(HumanBone::Chest, look_.weight * look_.body * kChestLookShare);
    turn(HumanBone::Head, look_.weight * look_.head);
    turn(HumanBone::LeftEye, look_.weight * look_.eyes);
    turn(HumanBone::RightEye, look_.weight * look_.eyes);
  }
  for (int g = 0; g < kIKGoalCount; ++g) {
    const GoalRequest& goal = goals_[g];
    if (goal.positionWeight <= 0 && goal.rotationWeight <= 0) continue;
    const Limb& limb = kLimbs[g];
    Transform* upper = boneTransform(limb.upper);
    Transform* mid = boneTransform(limb.mid);
    Transform* end = boneTransform(limb.end);
    // A limb needs all three bones, even for a goal that only sets rotation.
    if (!upper || !mid || !end) continue;
    if (goal.positionWeight > 0) {
      // The weight moves the target, not the finished bend: a hand at x = 0 with its goal at x = 2
      // and weight 0.25 reaches for x = 0.5.
      const Vec3 target = lerp(end->position(), goal.position, goal.positionWeight);
      reachWithLimb(*upper, *mid, *end, target, upper->rotation() * bones_[index(limb.upper)].localBend);
    }
    // Comes after the reach, because bending the limb turns its end bone too and would spoil a
    // rotation set earlier.
    if (goal.rotationWeight > 0) end->setRotation(slerp(end->rotation(), goal.rotation, goal.rotationWeight));
  }
}

}  // namespace engine
