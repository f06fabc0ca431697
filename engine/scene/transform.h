#pragma once
// An object's place: local position, rotation and scale under its parent, and the world pose they give.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}

  SceneObject& object() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return engine::eulerAngles(localRotation_); }
  void setLocalPosition(const Vec3& p);
  void setLocalRotation(const Quat& q);
  void setLocalScale(const Vec3& s);
  void setLocalEulerAngles(const Vec3& e) { setLocalRotation(euler(e)); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return engine::eulerAngles(rotation()); }
  Vec3 lossyScale() const;
  void setPosition(const Vec3& p);
  void setRotation(const Quat& q);
  void setEulerAngles(const Vec3& e) { setRotation(euler(e)); }
  void setPositionAndRotation(const Vec3& p, const Quat& q);

  Vec3 forward() const { return rotation() * vec3::forward; }
  Vec3 right() const { return rotation() * vec3::right; }
  Vec3 up() const { return rotation() * vec3::up; }

  // Turns so that forward points at the target.
  void lookAt(const Vec3& target, const Vec3& worldUp = vec3::up);
  void translate(const Vec3& worldDelta) { setPosition(position() + worldDelta); }
  // Rotates by Euler angles about the local axes.
  void rotate(const Vec3& eulerDegrees) { setLocalRotation(localRotation_ * euler(eulerDegrees)); }
  void rotateAround(const Vec3& point, const Vec3& axis, float degrees);

  Mat4 localToWorld() const;
  Mat4 worldToLocal() const;
  Vec3 transformPoint(const Vec3& p) const;
  Vec3 inverseTransformPoint(const Vec3& p) const;
  Vec3 transformDirection(const Vec3& d) const { return rotation() * d; }
  Vec3 inverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }

  Transform* parent() const;
  // keepWorld: the world pose stays and the local values change; else the local values stay.
  void setParent(Transform* parent, bool keepWorld = true);
  size_t childCount() const;
  Transform* child(size_t i) const;
  // A direct child by name, or a path of names "A/B" below this one; hidden children included.
  Transform* find(std::string_view path) const;
  Transform* root() const;
  bool isChildOf(const Transform& other) const;

  // Incremented on every change of this transform or an ancestor; physics and rendering use it to
  // notice that an object was moved by the game.
  uint64_t version() const;

 private:
  void changed();
  // A change makes the world pose of this transform and of everything below it stale. A stale
  // transform's descendants are all stale too, so marking stops where it meets one.
  void markStale();
  // Brings the world matrix and version up to date, the parent's first.
  void refresh() const;
  SceneObject& owner_;
  Vec3 localPosition_{0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1};
  uint64_t ownVersion_ = 0;
  mutable Mat4 worldCache_{1};
  mutable uint64_t worldVersion_ = 0;  // the newest own version up the chain, while not stale
  mutable bool stale_ = true;
  friend class SceneObject;
};

}  // namespace engine
