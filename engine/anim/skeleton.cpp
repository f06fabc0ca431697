/*
 * Creates a humanoid's bone objects from a table of parent offsets, or gathers existing ones by
 * name, and keeps either result as one reference per bone. build walks the table in order and
 * looks each parent up among the bones it has just made, while find searches depth first below the
 * root. A bone that find did not meet leaves its slot empty, and bone() then gives null.
 */
#include "engine/anim/skeleton.h"

#include "engine/scene/scene.h"

namespace engine {

namespace {

struct BoneLayout {
  HumanBone bone;
  HumanBone parent;  // Count: the body's root
  Vec3 offset;       // from the parent, at the standard height
};

// Parents come before their children.
constexpr BoneLayout kLayout[] = {
    {HumanBone::Hips, HumanBone::Count, {0, Skeleton::kStandardHipsHeight, 0}},
    {HumanBone::Spine, HumanBone::Hips, {0, 0.08f, 0}},
    {HumanBone::Chest, HumanBone::Spine, {0, 0.17f, 0}},
    {HumanBone::Neck, HumanBone::Chest, {0, 0.24f, 0}},
    {HumanBone::Head, HumanBone::Neck, {0, 0.10f, 0}},
    {HumanBone::LeftEye, HumanBone::Head, {-0.03f, 0.07f, 0.09f}},
    {HumanBone::RightEye, HumanBone::Head, {0.03f, 0.07f, 0.09f}},
    {HumanBone::LeftShoulder, HumanBone::Chest, {-0.04f, 0.19f, 0}},
    {HumanBone::LeftUpperArm, HumanBone::LeftShoulder, {-0.14f, 0, 0}},
    {HumanBone::LeftLowerArm, HumanBone::LeftUpperArm, {0, -0.28f, 0}},
    {HumanBone::LeftHand, HumanBone::LeftLowerArm, {0, -0.25f, 0}},
    {HumanBone::RightShoulder, HumanBone::Chest, {0.04f, 0.19f, 0}},
    {HumanBone::RightUpperArm, HumanBone::RightShoulder, {0.14f, 0, 0}},
    {HumanBone::RightLowerArm, HumanBone::RightUpperArm, {0, -0.28f, 0}},
    {HumanBone::RightHand, HumanBone::RightLowerArm, {0, -0.25f, 0}},
    {HumanBone::LeftUpperLeg, HumanBone::Hips, {-0.09f, -0.05f, 0}},
    {HumanBone::LeftLowerLeg, HumanBone::LeftUpperLeg, {0, -0.37f, 0}},
    {HumanBone::LeftFoot, HumanBone::LeftLowerLeg, {0, -0.36f, 0}},
    {HumanBone::LeftToes, HumanBone::LeftFoot, {0, -0.05f, 0.12f}},
    {HumanBone::RightUpperLeg, HumanBone::Hips, {0.09f, -0.05f, 0}},
    {HumanBone::RightLowerLeg, HumanBone::RightUpperLeg, {0, -0.37f, 0}},
    {HumanBone::RightFoot, HumanBone::RightLowerLeg, {0, -0.36f, 0}},
    {HumanBone::RightToes, HumanBone::RightFoot, {0, -0.05f, 0.12f}},
};
// Checks the number of rows only; their order, and that no bone appears twice, must be kept by
// hand.
static_assert(std::size(kLayout) == kHumanBoneCount);

// Tests an object before its children and never overwrites a filled slot, so the first match in
// depth-first order wins.
void collect(SceneObject& o, std::array<Ref<SceneObject>, kHumanBoneCount>& bones) {
  for (int b = 0; b < kHumanBoneCount; ++b)
    if (!bones[b] && o.name() == humanBoneName(humanBone(b))) {
      bones[b] = &o;
      break;
    }
  for (auto* ch : o.children()) collect(*ch, bones);
}

}  // namespace

Skeleton Skeleton::build(SceneObject& root, const SkeletonProportions& proportions) {
  // A height of zero or less falls back to the standard size. A height of 2.0 gives 2.0 / 1.6 =
  // 1.25, which puts the hips at 0.85 * 1.25 = 1.0625.
  const float scale = proportions.height > 0 ? proportions.height / kStandardHeight : 1.0f;
  Skeleton s;
  for (const auto& l : kLayout) {
    SceneObject* parent = l.parent == HumanBone::Count ? &root : s.boneObject(l.parent);
    auto bone = root.scene().create(std::string(humanBoneName(l.bone)), parent);
    bone->transform().setLocalPosition(l.offset * scale);
    s.bones_[index(l.bone)] = bone;
  }
  return s;
}

Skeleton Skeleton::find(SceneObject& root) {
  Skeleton s;
  // Starting from the children keeps the root itself from being taken for a bone, whatever its
  // name.
  for (auto* ch : root.children()) collect(*ch, s.bones_);
  return s;
}

Transform* Skeleton::bone(HumanBone b) const {
  SceneObject* o = bones_[index(b)].get();
  return o ? &o->transform() : nullptr;
}

}  // namespace engine
