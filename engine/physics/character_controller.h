#pragma once
// CharacterController: an upright capsule moved by sweeps, never by forces. It slides along walls,
// climbs steps up to stepOffset and will not walk up slopes steeper than slopeLimit. It applies no
// gravity: the caller puts its fall in the motion. It meets triggers as a kinematic body would.
#include "engine/physics/collider.h"

namespace engine {

enum CollisionFlags : int { kCollidedNone = 0, kCollidedSides = 1, kCollidedAbove = 2, kCollidedBelow = 4 };

class CharacterController : public Collider {
 public:
  // Moves by the world-space motion and returns what it touched on the way.
  int move(const Vec3& motion);
  bool isGrounded() const { return (flags_ & kCollidedBelow) != 0; }
  int collisionFlags() const { return flags_; }
  // The last move's displacement over the step it took, per second of the last physics step.
  Vec3 velocity() const { return velocity_; }

  float height() const { return height_; }
  float radius() const { return radius_; }
  // Offset of the capsule's middle from the object's position, in world units (the capsule stays upright).
  Vec3 centre() const { return centre_; }
  float stepOffset() const { return stepOffset_; }
  // Degrees from flat.
  float slopeLimit() const { return slopeLimit_; }
  void setHeight(float h);
  void setRadius(float r);
  void setCentre(const Vec3& c);
  void setStepOffset(float s) { stepOffset_ = s > 0 ? s : 0; }
  void setSlopeLimit(float degrees) { slopeLimit_ = degrees; }

 protected:
  std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale) const override;
  void appendLocalTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;
  Vec3 localCentre() const override;
  bool isCharacter() const override { return true; }

 private:
  struct Attempt;
  Attempt tryMove(const Vec3& start, const Vec3& motion, float stepUp) const;

  float height_ = 2;
  float radius_ = 0.5f;
  Vec3 centre_{0};
  float stepOffset_ = 0.3f;
  float slopeLimit_ = 45;
  int flags_ = kCollidedNone;
  Vec3 velocity_{0};
};

}  // namespace engine
