#pragma once
// Paint stuck onto a body: each mark is a small quad with the decal's material, made a child of the
// target so it moves with the body. The body is taken as an upright column about the target's origin:
// a mark aimed from farther out lands on its surface, straight in toward the axis. Marks pile up until
// the body is washed or removed.
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace engine::render {

class DecalPainter {
 public:
  static constexpr float kDefaultSize = 0.3f;  // metres across a mark
  static constexpr float kBodyRadius = 0.2f;
  // A mark of the material `decal` aimed at a world point, its quad facing along the rotation's -z.
  static SceneObject* paint(SceneObject& target, std::string_view decal, const Vec3& point, const Quat& rotation);
  // Every mark on the target goes at once.
  static void wash(SceneObject& target);
  static int marks(const SceneObject& target);
};

}  // namespace engine::render
