#pragma once
// A test doll: a humanoid skeleton dressed in a few primitives, with the ragdoll parts the ragdoll
// tests switch. "Hips", "Spine", "Head" and the feet carry their body on the bone itself; the other
// limbs ("LeftUpLeg", "LeftArm", ...) are parts on their bones named as the tests name them, so the
// animator keeps its own bone names. Each part has its rigid body, its collider (boxes on the hips
// and spine, a sphere on the head, capsules on the limbs) and a joint to the part above.
#include <memory>
#include <string>

#include "engine/anim/controller.h"
#include "engine/core/math.h"
#include "engine/scene/scene.h"

namespace devtools::scenes {

// The face's blend shapes: the recipes use shapes 0 to 51.
inline constexpr int kFaceBlendShapes = 52;

struct DollSpec {
  std::string name;
  engine::Vec3 position{0};
  float yaw = 0;
  engine::Vec4 colour{0.3f, 0.35f, 0.6f, 1};
  // Animated: the person animator plays it and its parts follow the bones. Else a ragdoll that falls.
  bool animated = true;
  // Face bones ("jaw", "eyebrow_b_Left", ...) and a skinned face with blend shapes.
  bool face = false;
  // Without ragdoll parts the doll is only drawn: its shapes ride on the bones.
  bool ragdollParts = true;
  // What an animated doll plays; the person controller when empty.
  std::shared_ptr<const engine::AnimatorController> controller{};
};

engine::SceneObject* buildDoll(engine::Scene& scene, const DollSpec& spec);

}  // namespace devtools::scenes
