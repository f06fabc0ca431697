#include "engine/anim/ik.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Keeps the middle joint from locking fully straight or folding onto itself, where the bend plane
// would be lost.
constexpr float kReachMargin = 1e-4f;
}  // namespace

void reachWithLimb(Transform& upper, Transform& mid, const Transform& end, const Vec3& target,
                   const Vec3& straightBendAxis) {
  const Vec3 a = upper.position(), b = mid.position(), c = end.position();
  const float upperLength = distance(a, b), lowerLength = distance(b, c);
  if (upperLength < 1e-5f || lowerLength < 1e-5f) return;

  const float reach = std::clamp(distance(a, target), std::abs(upperLength - lowerLength) + kReachMargin,
                                 upperLength + lowerLength - kReachMargin);
  // Angle at the middle joint between the two bones that puts the end `reach` from the top.
  const float cosWanted =
      (upperLength * upperLength + lowerLength * lowerLength - reach * reach) / (2 * upperLength * lowerLength);
  const float wanted = std::acos(std::clamp(cosWanted, -1.0f, 1.0f));
  const Vec3 toTop = normalized(a - b), toEnd = normalized(c - b);
  const float now = std::acos(std::clamp(glm::dot(toTop, toEnd), -1.0f, 1.0f));

  // Turning toEnd about cross(toEnd, toTop) closes the joint.
  Vec3 axis = glm::cross(toEnd, toTop);
  if (sqrLength(axis) < 1e-8f) axis = straightBendAxis;
  axis = normalized(axis);
  if (sqrLength(axis) > 0) mid.setRotation(glm::angleAxis(now - wanted, axis) * mid.rotation());

  upper.setRotation(fromToRotation(end.position() - a, target - a) * upper.rotation());
}

void turnToward(Transform& bone, const Vec3& localFacing, const Vec3& target, float weight, const Quat& body,
                float maxDegrees) {
  if (weight <= 0) return;
  const Vec3 wanted = normalized(target - bone.position());
  if (sqrLength(wanted) == 0) return;
  const Vec3 up = body * vec3::up, forward = body * vec3::forward, right = body * vec3::right;
  const Vec3 flat = projectOnPlane(wanted, up);
  const float yaw = sqrLength(flat) > 1e-8f ? signedAngle(forward, flat, up) : 0.0f;
  const float pitch = 90 - angle(up, wanted);
  const Vec3 held = angleAxis(std::clamp(yaw, -maxDegrees, maxDegrees), up) *
                    (angleAxis(-std::clamp(pitch, -maxDegrees, maxDegrees), right) * forward);
  const Vec3 facing = bone.rotation() * localFacing;
  bone.setRotation(slerp(kIdentity, fromToRotation(facing, held), clamp01(weight)) * bone.rotation());
}
}  // namespace engine
