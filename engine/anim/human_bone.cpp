/*
 * Holds the names of the humanoid bones, tells which of them a body must have, and builds the bone
 * masks for layers, all keyed by the enum's order.
 */
#include "engine/anim/human_bone.h"

namespace engine {

namespace {
// Must follow the order of HumanBone: entry 10 is LeftHand in both. A swapped pair would still
// compile and bind the wrong bones.
constexpr std::array<std::string_view, kHumanBoneCount> kNames = {
    "Hips",          "Spine",         "Chest",         "Neck",         "Head",         "LeftEye",
    "RightEye",      "LeftShoulder",  "LeftUpperArm",  "LeftLowerArm", "LeftHand",     "RightShoulder",
    "RightUpperArm", "RightLowerArm", "RightHand",     "LeftUpperLeg", "LeftLowerLeg", "LeftFoot",
    "LeftToes",      "RightUpperLeg", "RightLowerLeg", "RightFoot",    "RightToes"};
}  // namespace

// Takes real bones only; Count would read past the end of the table.
std::string_view humanBoneName(HumanBone b) { return kNames[index(b)]; }

bool isRequired(HumanBone b) {
  switch (b) {
    case HumanBone::LeftEye:
    case HumanBone::RightEye:
    case HumanBone::LeftShoulder:
    case HumanBone::RightShoulder:
    case HumanBone::LeftToes:
    case HumanBone::RightToes: return false;
    // A bone added to the enum counts as required unless it is listed above.
    default: return true;
  }
}

BoneMask allBones() { return BoneMask().set(); }

BoneMask upperBody() {
  BoneMask m;
  for (HumanBone b :
       {HumanBone::Spine, HumanBone::Chest, HumanBone::Neck, HumanBone::Head, HumanBone::LeftEye, HumanBone::RightEye,
        HumanBone::LeftShoulder, HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand,
        HumanBone::RightShoulder, HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand})
    m.set(index(b));
  return m;
}

}  // namespace engine
