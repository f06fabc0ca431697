#pragma once
// The named bones of a humanoid body. Poses, masks and IK speak of bones by these names; a body's
// bone objects carry the same names so an animator can find them.
#include <array>
#include <bitset>
#include <string_view>

namespace engine {

enum class HumanBone {
  Hips,
  Spine,
  Chest,
  Neck,
  Head,
  LeftEye,
  RightEye,
  LeftShoulder,
  LeftUpperArm,
  LeftLowerArm,
  LeftHand,
  RightShoulder,
  RightUpperArm,
  RightLowerArm,
  RightHand,
  LeftUpperLeg,
  LeftLowerLeg,
  LeftFoot,
  LeftToes,
  RightUpperLeg,
  RightLowerLeg,
  RightFoot,
  RightToes,
  Count
};

inline constexpr int kHumanBoneCount = static_cast<int>(HumanBone::Count);

inline constexpr int index(HumanBone b) { return static_cast<int>(b); }
inline constexpr HumanBone humanBone(int i) { return static_cast<HumanBone>(i); }

std::string_view humanBoneName(HumanBone b);
// Eyes, shoulders and toes are optional: a body without them still animates.
bool isRequired(HumanBone b);

// Which bones a layer drives.
using BoneMask = std::bitset<kHumanBoneCount>;
BoneMask allBones();
// Spine upwards: chest, neck, head, eyes, shoulders and arms (not the hips, so the legs stay put).
BoneMask upperBody();

}  // namespace engine
