#pragma once
// Collider: the shape of an object for contacts, triggers and casts. Its pose follows the object's
// Transform (the lossy scale is baked into the shape); its layer is the object's layer. A collider
// belongs to the nearest RigidBody on its object or above it, or else is static world geometry.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class RigidBody;
class PhysicsWorld;
struct RaycastHit;

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  // A trigger reports overlaps and never pushes anything.
  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool on);

  // Set by the scene author for the nav mesh build.
  bool navWalkable = false;
  int navArea = 0;
  // World-space triangles of the shape, appended (indices are into `vertices`, three per triangle).
  void appendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const;
  // No RigidBody on this object or its parents.
  bool isStatic() const;
  // The body this collider moves with, or null.
  RigidBody* attachedRigidBody() const;
  // The ray against this collider alone, whatever else is in the way; triggers are hit too. False
  // when it misses within maxDistance or the collider is off (engine/physics/casts.h has the rest).
  bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit) const;

  void attached() override;
  void detached() override;
  void activityChanged() override;

  // World internals.
  btCollisionShape* shape() const { return shape_.get(); }
  btCollisionObject* standalone() const { return standalone_.get(); }

 protected:
  // The shape in the object's frame, scaled by the object's lossy scale, centre offset excluded.
  virtual std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale) const = 0;
  // Triangles in the object's local (unscaled) frame, centre included.
  virtual void appendLocalTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const = 0;
  // The shape's centre in the object's local frame.
  virtual Vec3 localCentre() const { return Vec3(0); }
  // Called by subclasses when a size changes: the shape is made again.
  void shapeChanged();
  // A character controller moves by itself, so it meets triggers like a kinematic body.
  virtual bool isCharacter() const { return false; }
  PhysicsWorld* world() const { return world_; }
  // A solid part of its body's compound shape.
  bool inCompound() const { return body_ && shape_ && !isTrigger_ && !isCharacter() && isActiveAndEnabled(); }

 private:
  friend class PhysicsWorld;
  friend class ContactTracker;

  // Made in the order the scene makes its colliders, so a pair's order is the same in every run
  // (addresses are not).
  const uint64_t serial_;
  PhysicsWorld* world_ = nullptr;
  bool isTrigger_ = false;
  bool inWorld_ = false;
  bool shapeDirty_ = true;
  bool queued_ = false;
  int childIndex_ = -1;  // place in the body's compound shape, -1 when standalone or out
  std::unique_ptr<btCollisionShape> shape_;
  // Own collision object for static colliders and for triggers (a body's solid colliders are parts of
  // the body's compound shape instead).
  std::unique_ptr<btCollisionObject> standalone_;
  RigidBody* body_ = nullptr;
  Vec3 shapeScale_{0};
  uint64_t syncedVersion_ = ~0ull;
  int syncedLayer_ = -1;
  const void* syncedParent_ = nullptr;  // a new parent may put it under another body
};

}  // namespace engine
