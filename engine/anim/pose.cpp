/*
 * Blends poses bone by bone and keeps the table of generators that findPose and registerPose
 * share, seeded from the built-in poses on first use.
 */
#include "engine/anim/pose.h"

#include <vector>

namespace engine {

void Pose::reset() {
  rotation.fill(kIdentity);
  hipsOffset = Vec3(0);
}

void blend(Pose& into, const Pose& other, float w, const BoneMask& mask) {
  if (w <= 0) return;
  // From full weight on, rotations are copied, so the result is exactly the other pose and slerp
  // never sees a weight above 1.
  if (w >= 1) {
    for (int b = 0; b < kHumanBoneCount; ++b)
      if (mask[b]) into.rotation[b] = other.rotation[b];
  } else {
    for (int b = 0; b < kHumanBoneCount; ++b)
      if (mask[b]) into.rotation[b] = slerp(into.rotation[b], other.rotation[b], w);
  }
  if (mask[index(HumanBone::Hips)]) into.hipsOffset = lerp(into.hipsOffset, other.hipsOffset, clamp01(w));
}

namespace {
// Built on the first call, so a registration made during static initialisation still finds the
// built-ins in place.
std::vector<NamedPose>& registry() {
  static std::vector<NamedPose> poses(builtInPoses().begin(), builtInPoses().end());
  return poses;
}
}  // namespace

PoseGenerator findPose(std::string_view name) {
  for (const auto& p : registry())
    if (p.name == name) return p.generate;
  return nullptr;
}

void registerPose(std::string_view name, PoseGenerator generate) {
  for (auto& p : registry())
    if (p.name == name) {
      p.generate = generate;
      return;
    }
  registry().push_back({name, generate});
}

}  // namespace engine
