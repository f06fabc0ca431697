#pragma once
// A body pose: one rotation per bone, applied on top of the bone's rest rotation about its parent's
// axes, and an offset of the hips from their rest place. Poses are made by generators chosen by name.
#include <array>
#include <span>
#include <string_view>

#include "engine/anim/human_bone.h"
#include "engine/core/math.h"

namespace engine {

struct Pose {
  std::array<Quat, kHumanBoneCount> rotation;
  Vec3 hipsOffset{0};  // metres for a body of Skeleton::kStandardHeight; scaled to the body

  Pose() { reset(); }
  void reset();
  Quat& operator[](HumanBone b) { return rotation[index(b)]; }
  const Quat& operator[](HumanBone b) const { return rotation[index(b)]; }
};

// Moves `into` towards `other` by weight w for the masked bones (the hips offset goes with the hips).
void blend(Pose& into, const Pose& other, float w, const BoneMask& mask);

// Fills `out` for a point of the motion's cycle, phase in [0, 1]. `out` arrives reset to rest.
using PoseGenerator = void (*)(float phase, Pose& out);

struct NamedPose {
  std::string_view name;
  PoseGenerator generate;
};

// The engine's own generators: stand, walk, run, sit, lie, crouch, swim, zombieWalk, crawl, wave,
// talk, lecture.
std::span<const NamedPose> builtInPoses();

// Generators by name: the built-in ones and any the game adds. Null for an unknown name.
PoseGenerator findPose(std::string_view name);
// Adds or replaces a generator; the name must outlive the program (a literal).
void registerPose(std::string_view name, PoseGenerator generate);

}  // namespace engine
