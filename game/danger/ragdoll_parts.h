#pragma once
// The parts of a "Hips" rig that carry rigid bodies all the time, switched between animated
// (kinematic, trigger colliders) and physical: the hips and spine, each with a box collider, then the
// limbs in the order they are treated.
#include <array>
#include <optional>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace ragdoll {

inline constexpr std::array<std::string_view, 2> kRagdollCore{"Hips", "Spine"};
inline constexpr std::array<std::string_view, 11> kRagdollLimbs{"Head",        "LeftUpLeg", "LeftLeg",     "LeftFoot",
                                                                "RightUpLeg",  "RightLeg",  "RightFoot",   "LeftArm",
                                                                "LeftForeArm", "RightArm",  "RightForeArm"};
// The limbs from "RightArm" on are looked up apart, by their whole names.
inline constexpr size_t kFirstRightArmLimb = 9;

// Kinematic on the part's body, the drag when one is given, trigger on its box collider (core) or
// its capsule and sphere colliders (limbs). A missing part is skipped.
void setCorePart(engine::SceneObject* part, bool kinematic, bool trigger, std::optional<float> drag = {});
void setLimb(engine::SceneObject* part, bool kinematic, bool trigger, std::optional<float> drag = {});

// The whole rig under body: the hips and spine by whole name, the limbs by part of the name but the
// right arm's two by whole name.
void switchHipsRig(engine::SceneObject& body, bool kinematic, bool trigger, float drag);

}  // namespace ragdoll
