#pragma once
// Bending a posed body after animation: two-bone limbs that reach for a point, and bones that turn
// to face one.
#include "engine/core/math.h"
#include "engine/scene/transform.h"

namespace engine {

enum class IKGoal { LeftFoot, RightFoot, LeftHand, RightHand, Count };
inline constexpr int kIKGoalCount = static_cast<int>(IKGoal::Count);

// Turns the upper and middle bones of a limb so the end bone reaches the target, or points straight
// at it when it is out of reach. The limb keeps the plane it is bent in; a straight limb bends about
// straightBendAxis (world), the way its joint folds.
void reachWithLimb(Transform& upper, Transform& mid, const Transform& end, const Vec3& target,
                   const Vec3& straightBendAxis);

// Turns the bone by `weight` of the way from where its facing axis (local) points to the target.
// The direction is held within maxDegrees of the body's forward, sideways and up or down apart, so a
// target behind turns the head to the side rather than over the top.
void turnToward(Transform& bone, const Vec3& localFacing, const Vec3& target, float weight, const Quat& body,
                float maxDegrees);

}  // namespace engine
