#pragma once
// The parts the ragdoll tests switch between animated (kinematic, trigger colliders) and physical:
// the hips and spine, each with a box collider, then the limbs in the order they are treated.
#include <array>
#include <optional>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace devtools {

inline constexpr std::array<std::string_view, 2> kRagdollCore{"Hips", "Spine"};
inline constexpr std::array<std::string_view, 11> kRagdollLimbs{"Head",        "LeftUpLeg", "LeftLeg",     "LeftFoot",
                                                                "RightUpLeg",  "RightLeg",  "RightFoot",   "LeftArm",
                                                                "LeftForeArm", "RightArm",  "RightForeArm"};
// The limbs from "RightArm" on are looked up apart by two of the tests.
inline constexpr size_t kFirstRightArmLimb = 9;

// Kinematic on the part's body, the drag when one is given, trigger on its box collider (core) or
// its capsule and sphere colliders (limbs). A missing part is skipped.
void setCorePart(engine::SceneObject* part, bool kinematic, bool trigger, std::optional<float> drag = {});
void setLimb(engine::SceneObject* part, bool kinematic, bool trigger, std::optional<float> drag = {});

}  // namespace devtools
