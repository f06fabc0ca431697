#pragma once
// A humanoid skeleton: bone objects named for the human bones, in a hierarchy under a body's root.
// Rest layout: standing upright facing +z with the arms hanging at the sides, every bone's axes
// aligned with the body's, so an unposed skeleton already looks like a person standing.
#include <array>

#include "engine/anim/human_bone.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace engine {

struct SkeletonProportions {
  float height = 1.6f;  // metres, crown to sole; every length scales with it
};

class Skeleton {
 public:
  // The height every pose's hip offsets are written for.
  static constexpr float kStandardHeight = 1.6f;
  static constexpr float kStandardHipsHeight = 0.85f;

  // Makes the bone objects under root at the standard layout, scaled to the height.
  static Skeleton build(SceneObject& root, const SkeletonProportions& proportions = {});
  // Finds the bones by name below root at any depth, hidden ones included; the first found wins.
  static Skeleton find(SceneObject& root);

  Transform* bone(HumanBone b) const;
  SceneObject* boneObject(HumanBone b) const { return bones_[index(b)].get(); }

 private:
  std::array<Ref<SceneObject>, kHumanBoneCount> bones_;
};

}  // namespace engine
